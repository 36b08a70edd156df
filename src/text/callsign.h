// Call sign operations.
//
// Every operation first cuts each call to 12 characters (a CallString). None
// changes letter case; indicators and letters are tested as capitals, so
// callers pass upper-case calls.
#ifndef ZELK_TEXT_CALLSIGN_H_
#define ZELK_TEXT_CALLSIGN_H_

#include <string>
#include <string_view>

namespace zelk {

inline constexpr size_t kCallLength = 12;

// The call cut to 12 characters.
inline std::string_view CutCall(std::string_view call) {
  return call.substr(0, kCallLength);
}

// The call that a file of the working directory is named after: its name
// before the first ".", upper-cased as the original platform's directory
// search gave names, cut to 12 characters ("k1abc.rpt" -> K1ABC).
std::string CallOfFileName(std::string_view file_name);

// The prefix/call or call form that the country lookup and RootCall expect:
// K1ABC/P -> K1ABC, K1ABC/2 -> K2/K1ABC, N2AB/7 -> N7/N2AB (the digit rule),
// K1ABC/MM -> MM/K1ABC, K1ABC/DL -> DL/K1ABC, K1ABC/R stays. At most 12
// characters.
std::string NormalizeCall(std::string_view call);

// The prefix of a call, at most 5 characters: K1ABC -> K1, VE -> VE0,
// 3AB -> "", K1ABC/KH6 -> KH6, G3ABC/MM -> G3.
std::string GetPrefix(std::string_view call);

// The home call of a station: DL/K1ABC/P, K1ABC/2, K1ABC/MM, K1ABC/R -> K1ABC;
// FN42/N2AB -> N2AB. A text of at most two characters without "/" gives "".
std::string RootCall(std::string_view call);

// True when the text can be a call sign: capital letters, digits and "/"
// only, at least one letter and one digit, no "/" at either end. A typed
// answer that names a call is checked with it: a call becomes part of file
// names and lists, so "../../EVIL", "*" or "/TMP/X" must never pass.
bool IsCallSign(std::string_view text);

// True when a call worked, as a log holds it, can be a call sign: a letter
// and a digit, where a "?" (a character the operator did not copy) stands
// for either, one "?" for one of them. Other characters are left to the
// checks. A log whose columns shifted holds an RST ("59") or a section
// ("CA") there instead.
bool CouldBeWorkedCall(std::string_view call);

// True when the calls (root calls when they hold "/") differ in length by at
// most one and in at most one position ("?" matches anything, also a missing
// character), or when one occurs inside the other.
bool CallsAreSimilar(std::string_view a, std::string_view b);

}  // namespace zelk

#endif  // ZELK_TEXT_CALLSIGN_H_
