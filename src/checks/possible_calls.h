// The calls a logger may have meant when a call is unique: the test of one
// pair (the report's lines for them: report/possible_call_lines.h).
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// True when `logged_call` may be a mis-copy of `database_call`: similar calls
// (CallsAreSimilar), one character inserted at position 3 or 4, or two
// neighbouring characters swapped.
bool IsPossibleCall(std::string_view database_call,
                    std::string_view logged_call);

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

}  // namespace zelk
