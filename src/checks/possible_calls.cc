/*
 * Tests whether a logged call could be a mis-copy of a database call: similar by CallsAreSimilar,
 * one character inserted near the middle, or two neighbours swapped. The possible-call index
 * derives its keys from these same tests, so a new or looser test here needs matching keys there,
 * or the index would miss calls.
 */
#include "checks/possible_calls.h"

#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// One character inserted into `longer` at `position` (3 or 4) of `shorter`.
bool IsInsertionAt(std::string_view shorter, std::string_view longer,
                   size_t position) {
  // Only two characters after the insertion are compared: at position 3, K1ABC and K1XABC agree on
  // "K1" and then on "AB".
  return CallPiece(shorter, 1, position - 1) ==
             CallPiece(longer, 1, position - 1) &&
         CallPiece(shorter, position, 2) == CallPiece(longer, position + 1, 2);
}

bool IsNeighbourSwap(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  size_t first = 0, second = 0, differences = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    (differences++ == 0 ? first : second) = i;
  }
  // With more than two differences `second` holds the last one, so the count must be tested too.
  return differences == 2 && second == first + 1 &&
         a[first] == b[second] && a[second] == b[first];
}

}  // namespace

std::string PossibleCallForm(std::string_view call) {
  call = CutCall(call);
  if (call.find('/') != std::string_view::npos) return RootCall(call);
  return std::string(call);
}

bool IsPossibleCall(std::string_view database_call,
                    std::string_view logged_call) {
  // CallsAreSimilar takes the root forms itself and covers lengths that
  // differ by more than one.
  if (CallsAreSimilar(database_call, logged_call)) return true;
  const std::string a = PossibleCallForm(database_call);
  const std::string b = PossibleCallForm(logged_call);
  // Adding 1 avoids subtracting unsigned sizes, which would wrap around when the other call is
  // longer.
  if (a.size() > b.size() + 1 || b.size() > a.size() + 1) return false;
  const bool a_shorter = a.size() <= b.size();
  const std::string_view shorter = a_shorter ? a : b;
  const std::string_view longer = a_shorter ? b : a;
  return IsInsertionAt(shorter, longer, 3) ||
         IsInsertionAt(shorter, longer, 4) || IsNeighbourSwap(a, b);
}

}  // namespace zelk
