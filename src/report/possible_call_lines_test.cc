#include "report/possible_call_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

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
