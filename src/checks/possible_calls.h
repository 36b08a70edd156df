// The calls a logger may have meant when a call is unique: the test of one
// pair and the report's "Possible calls : " lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// True when `logged_call` may be a mis-copy of `database_call`: similar calls
// (CallsAreSimilar), one character inserted at position 3 or 4, or two
// neighbouring characters swapped.
bool IsPossibleCall(std::string_view database_call,
                    std::string_view logged_call);

// Cuts the first report line off `text` and returns it: at most 79
// characters, broken at the last blank or tab among them (from the second
// character on), which goes with neither part.
std::string SplitOffLine(std::string& text);

// Characters `position` (from 1) onwards, at most `length` of them; a piece
// beyond the end of the call is shorter or empty.
inline std::string_view CallPiece(std::string_view call, size_t position,
                                  size_t length) {
  if (position > call.size()) return {};
  return call.substr(position - 1, length);
}

// The form of a call that IsPossibleCall compares: cut to 12 characters and,
// when it holds "/", its root call.
std::string PossibleCallForm(std::string_view call);

// The report lines for the possible calls, in the order given: the calls
// joined by blanks, each one only when the list's length plus its own is
// below 223 (one that does not fit is left out, later shorter ones may still
// fit), led by "Possible calls : " and cut with SplitOffLine. No lines for
// no calls.
std::vector<std::string> PossibleCallLines(
    const std::vector<std::string_view>& calls);

}  // namespace zelk
