/*
 * Feeds ReadScoreRecord small hand-made reports and checks which lines count and which are passed
 * over. The reader works by blocks: a heading opens one, an empty line closes it, and the closing
 * figures are looked for only outside them. Many cases therefore place a plausible line just
 * outside its block. The last test covers the other direction, the fixed-width line that
 * ScoresLine makes from a record.
 */
#include "report/score_record.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// Positions in the record's arrays: bands run from 160 m at 0 to 10 m at 5, and CW comes before
// phone.
constexpr int k160 = 0, k80 = 1, k20 = 3, kCW = 0, kPhone = 1;

TEST(ScoreRecordTest, MultiplierBlockNamesItsBandsAndStopsAtTheEmptyLine) {
  const ScoreRecord r = ReadScoreRecord({
      "  A TITLE Q1AA",
      "MULTIPLIER CALCULATION",
      "----------------------",
      "160 Meters Zones (3 mults): 5 8 14",
      "80 Meters Zones (12 mults): 1 2 3 4 5 6 7 8 9 10 11 12",
      "80 Meters Societies (3 mults): DARC RSGB ARRL",
      "20 Meters Zones (x mults): 8",
      "",
      "15 Meters Zones (9 mults): 8",  // after the block: not read
  });
  EXPECT_EQ(r.call, "Q1AA");
  EXPECT_EQ(r.zone_mult_count[k160], 3);
  EXPECT_EQ(r.zone_mult_count[k80], 12);  // 160 is tested first
  EXPECT_EQ(r.society_mult_count[k80], 3);
  EXPECT_EQ(r.zone_mult_count[k20], 0);  // not a number
  EXPECT_EQ(r.zone_mult_count[4], 0);
  // 3 + 12 + 3; the unreadable count on 20 m adds nothing.
  EXPECT_EQ(r.total_mults, 18);
}

TEST(ScoreRecordTest, ScoreTableRowsGiveTheValidColumnByLabel) {
  const ScoreRecord r = ReadScoreRecord({
      "TITLE K1AA",
      "BAND/MODE   RAW  DUPE  BAD EX  BAD CL  NIL  VALID QSOs  PENALTY  QSO POINTS",
      "  160CW    1 2 3 4 5 6 7 8",  // the line under the header is skipped
      "  160CW      300     0      0       0    0         250        0         250",
      "   20SSB     260     0      0       0    0         250        0         250",
      "   80XX       10     0      0       0    0           9        0           9",
      "   15        10     0      0       0    0           9        0           9",
      "----------------------------------------------------------------------",
      "  TOTAL      570     0      0       0    0         500        0         511",
      "",
      "   40CW       10     0      0       0    0           9        0           9",
  });
  // The five integers after the label are dropped and the sixth is taken.
  EXPECT_EQ(r.valid_count[k160][kCW], 250);
  EXPECT_EQ(r.valid_count[k20][kPhone], 250);
  EXPECT_EQ(r.valid_count[k80][kCW], 0);  // no mode in the label
  EXPECT_EQ(r.valid_count[2][kCW], 0);    // after the table
  // The sum of the two rows that were read, 250 + 250, not the figure in the TOTAL row.
  EXPECT_EQ(r.total_valid, 500);
  // The long rule above the TOTAL row is skipped and does not end the table, so this row is still
  // reached.
  EXPECT_EQ(r.total_qso_points, 511);
  // Counts beyond 16 bits (and multipliers beyond 8) are kept whole.
  const ScoreRecord big = ReadScoreRecord({
      "T", "MULTIPLIER CALCULATION", "160 Meters Zones (300 mults): 1", "",
      "BAND/MODE", "---", "  20CW  40000 0 0 0 0 40000 0 40000", ""});
  EXPECT_EQ(big.valid_count[k20][kCW], 40000);
  EXPECT_EQ(big.zone_mult_count[k160], 300);
}

TEST(ScoreRecordTest, ClosingLines) {
  ScoreRecord r = ReadScoreRecord({
      "T K1AA", "Total QSO Points = 77", "BAND/MODE", "---", "  TOTAL 1 2 3 4 5 6 7 8", "",
      "     Final score = 494", "      Error rate =  3.8% (100 X ...)"});
  EXPECT_EQ(r.total_qso_points, 8);  // the later of the two lines
  EXPECT_EQ(r.final_score, 494);
  EXPECT_DOUBLE_EQ(r.error_rate, 3.8);
  r = ReadScoreRecord({"T K1AA", "  TOTAL 1 2 3 4 5 6 7 8", "Total QSO Points = 77"});
  EXPECT_EQ(r.total_qso_points, 77);  // a TOTAL row outside a table is no row
  // The number may have a sign and an exponent, but a blank inside the text or a missing "%" makes
  // the rate 0.
  const struct {
    const char* line;
    double rate;
  } rates[] = {
      {"Error rate = 100.0%", 100.0}, {"Error rate = -1.5e1%", -15.0},
      {"Error rate =  3.8 x%", 0.0},  {"Error rate = 3.8", 0.0},
      {"Error rate = abc%", 0.0},
  };
  for (const auto& c : rates)
    EXPECT_DOUBLE_EQ(ReadScoreRecord({"T", c.line}).error_rate, c.rate) << c.line;
}

TEST(ScoreRecordTest, ScoresLineFieldWidths) {
  ScoreRecord r;
  r.call = "K1AA";
  r.valid_count[k20][kPhone] = 250;
  r.zone_mult_count[k160] = 5;
  r.society_mult_count[k160] = 3;
  r.society_mult_count[5] = 12;
  // ScoresLine prints the totals as they stand and does not add them up, so they are set here too.
  r.total_valid = 250;
  r.total_mults = 20;
  r.total_qso_points = 1234567;
  r.final_score = 123456789;
  r.error_rate = 12.25;
  // The QSO points and the score fill their 7 and 9 characters exactly, so no blank separates
  // them.
  EXPECT_EQ(ScoresLine(r),
            "K1AA        " "    0    0    0    0    0    0    0  250    0    0    0    0"
            "    250 " " 5/3  " " 0/0  " " 0/0  " " 0/0  " " 0/0  " " 0/12 "
            "   20" "1234567" "123456789" "  12.3");
  r.call = "VERYLONGCALL";
  // A call of 12 characters fills its column; the blanks that follow belong to the first count.
  EXPECT_TRUE(ScoresLine(r).starts_with("VERYLONGCALL    0"));
}

}  // namespace
}  // namespace zelk
