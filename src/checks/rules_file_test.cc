/*
 * Checks how text becomes rules. The parsing tests hand a string to ParseRules, and where they
 * compare the text of RulesInForce they look at all three rules at once, so a rule that the input
 * does not name must have kept its default. Unusable lines are compared whole, with number and
 * wording. The last test goes through a file in a test directory and reads the recorded notices as
 * well.
 */
#include "checks/rules_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_directory.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

TEST(RulesFileTest, WithoutLinesTheDefaultsHold) {
  const Rules rules = ParseRules("");
  EXPECT_EQ(RulesInForce(rules),
            "partner-bust-credit = yes, recheck = yes, score-mode = CountUniques");
  EXPECT_TRUE(rules.unusable_lines.empty());
}

TEST(RulesFileTest, NamesAndValuesInAnyCaseBlanksCommentsAndEveryLineEnd) {
  struct Case {
    std::string text;
    std::string in_force;
  };
  // A line may end in CR LF, in a lone CR or LF, or with the text itself, and blank or
  // comment-only lines must not turn up as unusable.
  const std::vector<Case> cases = {
      {"recheck = no\r\n", "partner-bust-credit = yes, recheck = no, score-mode = CountUniques"},
      {"RECHECK=NO", "partner-bust-credit = yes, recheck = no, score-mode = CountUniques"},
      {"  Partner-Bust-Credit\t =  No   # the document's cross check\n",
       "partner-bust-credit = no, recheck = yes, score-mode = CountUniques"},
      {"score-mode = donotcountuniques\rrecheck = no\r",
       "partner-bust-credit = yes, recheck = no, score-mode = DoNotCountUniques"},
      {"# only a comment\n\n   \nrecheck = no\r\npartner-bust-credit = no\n",
       "partner-bust-credit = no, recheck = no, score-mode = CountUniques"},
  };
  for (const Case& c : cases) {
    const Rules rules = ParseRules(c.text);
    EXPECT_EQ(RulesInForce(rules), c.in_force) << c.text;
    EXPECT_TRUE(rules.unusable_lines.empty()) << c.text;
  }
}

TEST(RulesFileTest, ALineThatGivesNoRuleIsNamedAndTheRuleKeepsItsValue) {
  const Rules rules = ParseRules(
      "recheck = maybe\r\n"          // bad value: recheck stays yes
      "scoremode = CountUniques\r\n"  // unknown name
      "partner-bust-credit\r\n"      // no "="
      "score-mode = DoNotCountUniques # first\r\n"
      "score-mode = CountUniques\r\n"  // given again: this one holds
      "= yes\r\n");
  EXPECT_EQ(RulesInForce(rules),
            "partner-bust-credit = yes, recheck = yes, score-mode = CountUniques");
  EXPECT_EQ(rules.unusable_lines,
            (std::vector<std::string>{
                "RULES.DAT line 1 cannot be used: recheck = maybe",
                "RULES.DAT line 2 cannot be used: scoremode = CountUniques",
                "RULES.DAT line 3 cannot be used: partner-bust-credit",
                "RULES.DAT line 4 cannot be used: score-mode = DoNotCountUniques # first",
                "RULES.DAT line 6 cannot be used: = yes",
            }));
}

TEST(RulesFileTest, ABadValueGivenLaterLeavesTheEarlierLineInForce) {
  const Rules rules = ParseRules("recheck = no\nrecheck = later\n");
  EXPECT_FALSE(rules.recheck);
  EXPECT_EQ(rules.unusable_lines,
            std::vector<std::string>{"RULES.DAT line 2 cannot be used: recheck = later"});
}

TEST(RulesFileTest, LoadingShowsTheRulesInForceOnlyWhenTheFileIsThere) {
  TestDirectory dir;
  RecordedNotices none;
  EXPECT_TRUE(LoadRules(none, dir.fs()).recheck);
  EXPECT_EQ(none.Transcript(), "");
  // The lower-case name must be found too, and "no" differs from the default, so it can only come
  // from the file.
  dir.Put("rules.dat", "recheck = no\r\n");
  RecordedNotices some;
  EXPECT_FALSE(LoadRules(some, dir.fs()).recheck);
  EXPECT_EQ(some.Transcript(),
            "Rules in force: partner-bust-credit = yes, recheck = no, score-mode = CountUniques\n");
}

}  // namespace
}  // namespace zelk
