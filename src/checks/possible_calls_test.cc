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

TEST(SplitOffLineTest, Table) {
  const std::string x78(78, 'X'), x79(79, 'X');
  struct Case {
    std::string text, line, rest;
  };
  const Case cases[] = {
      {"", "", ""},
      {"A B", "A B", ""},
      {x79, x79, ""},                            // 79 fit whole
      {x79 + "Y", x79, "Y"},                     // no blank: cut at 79
      {x78 + " YY", x78, "YY"},                  // blank at 79 is dropped
      {x79 + " Y", x79, " Y"},                   // blank at 80 is too late
      {" " + x79, " " + x78, "X"},               // blank at 1 does not count
      {"A B" + x79, "A", "B" + x79},             // the last blank among 79
      {"AB CD" + std::string(75, 'E') + " F", "AB", "CD" + std::string(75, 'E') + " F"},
      {"A\t" + x79, "A", x79},                   // a tab breaks too
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(SplitOffLine(text), c.line) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST(PossibleCallLinesTest, NoCallsNoLines) {
  EXPECT_TRUE(PossibleCallLines({}).empty());
  EXPECT_EQ(PossibleCallLines({"K1ABC", "K1ABD"}),
            std::vector<std::string>{"Possible calls : K1ABC K1ABD"});
}

TEST(PossibleCallLinesTest, ListStopsBelow223AndWrapsAtBlanks) {
  // Seventeen calls of 12 characters make a list of 220; an eighteenth
  // would reach 232, a call of 2 still fits (222 < 223), then none of 1.
  std::vector<std::string> calls;
  for (int i = 1; i <= 18; ++i) {
    calls.push_back("K1AAAAAAAA" + std::string(i < 10 ? "0" : "") +
                    std::to_string(i));
  }
  std::vector<std::string_view> views(calls.begin(), calls.end());
  views.push_back("AB");
  views.push_back("C");
  auto joined = [&](int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
      text += (text.empty() ? "" : " ") + calls[size_t(i - 1)];
    }
    return text;
  };
  EXPECT_EQ(PossibleCallLines(views),
            (std::vector<std::string>{"Possible calls : " + joined(1, 4),
                                      joined(5, 10), joined(11, 16),
                                      joined(17, 17) + " AB"}));
}

}  // namespace
}  // namespace zelk
