/*
 * Checks category naming and header reading together, since the categories are worked out from
 * header text that ReadLogHeader has parsed. The first two tests cover the names and the order of
 * the categories, the last two the parsed fields and the claimed score. A failure in the category
 * tests can therefore come from the parser as well as from the table.
 */
#include "results/categories.h"

#include <gtest/gtest.h>

#include "results/log_header.h"

namespace zelk {
namespace {

TEST(CategoriesTest, BothHeaderFormsNameTheChampionshipsCategories) {
  struct Case {
    const char* header;
    const char* category;
  };
  // Some rows pin down which field decides. The 20M entry also gives a power and a mode, yet only
  // the band names its category, and the 160M entry has no power and needs none. Line ends with
  // and without a carriage return and a header in small letters are covered too.
  const Case cases[] = {
      {"CATEGORY: SINGLE-OP ALL QRP MIXED\n", "Single Operator Mixed QRP"},
      {"CATEGORY: SINGLE-OP ALL LOW\n", "Single Operator Mixed Low Power"},  // no mode: mixed
      {"CATEGORY: SINGLE-OP ALL HIGH CW\n", "Single Operator CW High Power"},
      {"CATEGORY: SINGLE-OP ALL LOW PHONE\n", "Single Operator Phone Low Power"},
      {"CATEGORY: SINGLE-OP-ASSISTED ALL HIGH\n", "Single Operator Unlimited"},
      {"CATEGORY: SINGLE-OP 20M LOW CW\n", "Single Operator 20 m"},
      {"CATEGORY: MULTI-OP ALL LOW\n", "Multi-Operator Single Transmitter"},
      {"CATEGORY: MULTI-TWO ALL HIGH\n", "Multi-Operator Two Transmitters"},
      {"CATEGORY: MULTI-MULTI ALL HIGH\n", "Multi-Operator Unlimited"},
      {"CATEGORY: CHECKLOG\n", "Check Log"},
      {"CATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-MODE: SSB\nCATEGORY-POWER: QRP\n",
       "Single Operator Phone QRP"},
      {"CATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-ASSISTED: ASSISTED\r\nCATEGORY-POWER: LOW\r\n",
       "Single Operator Unlimited"},
      {"CATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: 160M\nCATEGORY-ASSISTED: NON-ASSISTED\n",
       "Single Operator 160 m"},
      {"CATEGORY-OPERATOR: MULTI-OP\nCATEGORY-TRANSMITTER: TWO\nCATEGORY-POWER: LOW\n",
       "Multi-Operator Two Transmitters"},
      {"CATEGORY-OPERATOR: MULTI-OP\nCATEGORY-TRANSMITTER: UNLIMITED\n",
       "Multi-Operator Unlimited"},
      {"category-operator: checklog\n", "Check Log"},
      // A line of its own wins over the single line's word.
      {"CATEGORY: SINGLE-OP ALL HIGH\nCATEGORY-POWER: QRP\n", "Single Operator Mixed QRP"},
      // What the table does not know.
      {"CATEGORY: SINGLE-OP ALL HIGH RTTY\n", "other"},
      {"CATEGORY: SINGLE-OP ALL\n", "other"},  // no power
      {"CATEGORY-OPERATOR: SWL\n", "other"},
      {"CATEGORY-OPERATOR: SINGLE-OP\nCATEGORY-BAND: 6M\nCATEGORY-POWER: LOW\n", "other"},
      {"CATEGORY-OPERATOR: MULTI-OP\nCATEGORY-TRANSMITTER: LIMITED\n", "other"},
      {"", "other"},
      // Header lines after the first QSO are not the header's.
      {"QSO: 14025 CW 2025-07-12 1200 K1AA 599 8 DL1BB 599 28\nCATEGORY: CHECKLOG\n", "other"},
  };
  for (const Case& c : cases) {
    // Adds the header text to a failure message, as the rows share one expectation.
    SCOPED_TRACE(c.header);
    EXPECT_EQ(CategoryOf(ReadLogHeader(c.header)).name, c.category);
  }
}

// Results are sorted by these orders, so the test fixes how the groups follow one another: the
// first table row is 0, the multi-operator row 16, check logs 19 and "other" 20. Only the first is
// compared as a number, which lets the table grow without a change here.
TEST(CategoriesTest, CheckLogsAreMarkedAndTheTableKeepsItsOrder) {
  const Category check = CategoryOf(ReadLogHeader("CATEGORY: CHECKLOG\n"));
  const Category other = CategoryOf(ReadLogHeader(""));
  const Category first = CategoryOf(ReadLogHeader("CATEGORY: SINGLE-OP ALL HIGH MIXED\n"));
  const Category multi = CategoryOf(ReadLogHeader("CATEGORY: MULTI-OP ALL HIGH\n"));
  EXPECT_TRUE(check.check_log);
  EXPECT_FALSE(other.check_log);
  EXPECT_EQ(first.order, 0);
  EXPECT_LT(first.order, multi.order);
  EXPECT_LT(multi.order, check.order);
  EXPECT_LT(check.order, other.order);
}

// The power is given in small letters and expected in capitals, the form in which the category
// code compares it. The commas of the claimed score must be gone from the number.
TEST(LogHeaderTest, FieldsAndClaimedScore) {
  const LogHeader h = ReadLogHeader(
      "START-OF-LOG: 3.0\r\nCATEGORY-OPERATOR: MULTI-OP\r\nCATEGORY-ASSISTED: NON-ASSISTED\r\n"
      "CATEGORY-POWER: low\r\nCATEGORY-BAND: ALL\r\nCATEGORY-MODE: MIXED\r\n"
      "CATEGORY-TRANSMITTER: TWO\r\nCLAIMED-SCORE: 1,508,980\r\n");
  EXPECT_EQ(h.operators, "MULTI-OP");
  EXPECT_EQ(h.assisted, "NON-ASSISTED");
  EXPECT_EQ(h.power, "LOW");
  EXPECT_EQ(h.band, "ALL");
  EXPECT_EQ(h.mode, "MIXED");
  EXPECT_EQ(h.transmitter, "TWO");
  EXPECT_EQ(h.claimed_score, 1508980);
}

// Commas aside, points and spaces also count as separators, and spaces around the figure are
// ignored. Text that is not wholly a figure gives no score rather than a part of one: "about 900k"
// does not become 900, nor "-5" become 5.
TEST(LogHeaderTest, ClaimedScoreWithoutItsSeparatorsOrNothing) {
  struct Case {
    const char* line;
    std::optional<long long> score;
  };
  for (const Case& c : {Case{"CLAIMED-SCORE: 4962600", 4962600},
                        Case{"CLAIMED-SCORE: 1.222.680", 1222680},
                        Case{"CLAIMED-SCORE:  899 190 ", 899190},
                        Case{"CLAIMED-SCORE: ", std::nullopt},
                        Case{"CLAIMED-SCORE: about 900k", std::nullopt},
                        Case{"CLAIMED-SCORE: -5", std::nullopt},
                        Case{"CALLSIGN: K1AA", std::nullopt}}) {
    SCOPED_TRACE(c.line);
    // An absent score is an empty optional, not 0, so a missing line and a claim of zero stay
    // apart.
    EXPECT_EQ(ReadLogHeader(std::string(c.line) + "\n").claimed_score, c.score);
  }
}

}  // namespace
}  // namespace zelk
