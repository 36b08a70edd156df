/*
 * Checks ReadCheckedFigures on stored expected reports, on lines made by the report's own writers,
 * and on lines without usable figures. The second way ties reader and writers together: a change
 * of wording or column order on one side alone makes it fail.
 */
#include "report/checked_figures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/text_file.h"
#include "report/report_header.h"
#include "report/score_section.h"

namespace zelk {
namespace {

// A file that cannot be opened gives an empty list, which the caller has to check for.
std::vector<std::string> ExpectedReport(const std::string& name) {
  std::ifstream in(std::string(ZELK_SOURCE_DIR) +
                   "/src/commands/testdata/contest/expected/CountUniques/" + name);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // getline removes only the LF. A CR left behind would make the empty line after the score
    // table look filled, and the table would not end there.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(CheckedFiguresTest, HandCheckedReportsGiveTheirTableClaimAndExchange) {
  struct Case {
    std::string report;
    ScoreCells total;
    std::optional<int32_t> claimed;
    std::string society;
    int32_t zone, uniques;
    size_t rows;
  };
  // One station has a zone and a claimed score, the other a society and no claim, so both forms of
  // the exchange and the empty optional are covered.
  for (const Case& c : {
           Case{"K1AA.RPT", {24, 1, 4, 2, 1, 15, 3, 38}, 598, "", 8, 2, 8},
           Case{"DA0HQ.RPT", {6, 0, 0, 1, 0, 5, 1, 12}, std::nullopt, "DARC", 28, 0, 5},
       }) {
    SCOPED_TRACE(c.report);
    const std::vector<std::string> lines = ExpectedReport(c.report);
    ASSERT_FALSE(lines.empty());
    const CheckedFigures f = ReadCheckedFigures(lines);
    EXPECT_EQ(f.total, c.total);
    EXPECT_EQ(f.claimed_score, c.claimed);
    EXPECT_EQ(f.sent_society, c.society);
    EXPECT_EQ(f.zone, c.zone);
    EXPECT_EQ(f.uniques, c.uniques);
    EXPECT_EQ(f.rows.size(), c.rows);
  }
}

// The writers' lines read back: every column of every row, and the claim.
TEST(CheckedFiguresTest, WrittenScoreSectionReadsBackWhole) {
  ScoreTally tally;
  ModeTally& phone20 = tally.bands[3].modes[1];
  // The raw count is the sum of its parts, 250 + 3 + 2 + 4 + 1 = 260. The points column is
  // expected after penalties: 750 - 15 = 735.
  phone20 = {.raw = 260, .dupe = 3, .bad_exchange = 2, .bad_call = 4, .nil = 1, .valid = 250,
             .penalty = 5, .penalty_points = 15, .points_sum = 750};
  ModeTally& cw160 = tally.bands[0].modes[0];
  cw160 = {.raw = 10, .valid = 10, .points_sum = 30};
  const ScoreTotals totals = SumTally(tally);
  TextBuffer out;
  // A sent zone above 0 selects the single zone line, so the society is expected to stay empty.
  WriteOwnExchange(out, {.sent_zone = 14, .sent_society = "", .scoring_zone = 14});
  std::vector<std::string> lines = SplitLines(out.Text());
  for (const auto& part : {QSOTableLines(tally, totals), FinalReportLines(totals, 1234)})
    lines.insert(lines.end(), part.begin(), part.end());

  const CheckedFigures f = ReadCheckedFigures(lines);
  // Only the two filled band and mode pairs are expected as rows. The assertion stops the test
  // before a missing row is indexed.
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[0].band, 0);
  EXPECT_EQ(f.rows[0].mode, 0);
  EXPECT_EQ(f.rows[1].band, 3);
  EXPECT_EQ(f.rows[1].mode, 1);
  EXPECT_EQ(f.rows[1].cells, (ScoreCells{260, 3, 2, 4, 1, 250, 5, 735}));
  // Column sums of both rows, such as 260 + 10 = 270 raw QSOs and 735 + 30 = 765 points.
  EXPECT_EQ(f.total, (ScoreCells{270, 3, 2, 4, 1, 260, 5, 765}));
  EXPECT_EQ(f.claimed_score, 1234);
  EXPECT_EQ(f.zone, 14);
  EXPECT_EQ(f.sent_society, "");
}

TEST(CheckedFiguresTest, AReportWithoutItsLinesGivesNothing) {
  const CheckedFigures f = ReadCheckedFigures({"TITLE K1AA", "   Claimed score = many"});
  EXPECT_TRUE(f.rows.empty());
  EXPECT_EQ(f.total, ScoreCells{});
  EXPECT_EQ(f.claimed_score, std::nullopt);
  EXPECT_EQ(f.zone, 0);
}

}  // namespace
}  // namespace zelk
