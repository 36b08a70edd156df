#include "checks/possible_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

TEST(IsPossibleCallTest, Table) {
  struct Case {
    const char* database_call;
    const char* logged_call;
    bool possible;
  };
  const Case cases[] = {
      {"K1ABC", "K1ABC", true},
      {"K1ABC", "K1ABD", true},       // one difference
      {"K1ABC", "K1A?C", true},       // "?" matches
      {"K1ABC", "1ABC", true},        // contained
      {"K1ABC", "K1ABCD", true},      // one extra character
      {"K1ABC", "K1ABCDE", false},    // lengths differ by two
      {"K1ABC", "K1ACB", true},       // neighbours swapped
      {"DL1ABC", "DL1ACB", true},     // swapped, two differences
      {"K1ABC", "K1CBA", false},      // swapped, but not neighbours
      {"AB", "BA", true},
      {"K1ABC", "K1BAD", false},      // three differences
      {"W1ABC", "W1XAB", true},       // 3-4 of the one are 4-5 of the other
      {"W1XAB", "W1ABC", false},      // the database call is the shorter
      {"DL1ABC", "DLX1ABC", true},    // inserted at position 3
      {"DL1ABC", "DL1XABC", true},    // inserted at position 4
      {"DL1ABC", "DL1AXBC", false},   // inserted at position 5
      {"DLX1ABC", "DL1ABC", true},    // deleted at position 3
      {"W1ABCDEF", "W1XABZZZ", true}, // only positions 1 to 5 are compared
      {"K1ABC", "K1ACB/P", true},     // root call of the logged call
      {"DL/K1ABC", "K1ACB", true},    // and of the database call
      {"K1A", "K1XA", true},          // short pieces
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPossibleCall(c.database_call, c.logged_call), c.possible)
        << c.database_call << " / " << c.logged_call;
  }
}

}  // namespace
}  // namespace zelk
