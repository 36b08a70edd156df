/*
 * Compares the score section's text with whole expected outputs. The tests fill a tally or totals
 * by hand, pass them to the section's functions and check the full list of lines, so one space or
 * one line out of order fails. Where a test needs the totals of a tally it takes them from
 * SumTally, and so rests on those sums as well.
 */
#include "report/score_section.h"

#include <gtest/gtest.h>

#include "text/bands.h"

namespace zelk {
namespace {

using Lines = std::vector<std::string>;

// Returns a reference into the tally itself, so what is assigned through it stays there. The
// enum's value is the index into bands.
BandTally& Band(ScoreTally& t, BandType band) { return t.bands[size_t(band)]; }

TEST(MultiplierLinesTest, ZoneLinesBreakAt75AndSocietyLinesAt72) {
  ScoreTally t;
  // The bands are filled in the order 20, 40, 160, but the lines are expected from 160 m down. "20
  // Meters Zones (40 mults):" has 27 characters, 1 to 9 add 18 and 10 to 19 add 30: that makes 75,
  // so the line ends after 19.
  for (int zone = 1; zone <= 40; ++zone) Band(t, BandType::Band20).zone_mults.push_back(int8_t(zone));
  // Up to ARI the line has 68 characters, and VERON takes it to 74. That is past 72, so UBA starts
  // a new line; under the zones' limit of 75 it would have stayed.
  Band(t, BandType::Band40).society_mults = {"AGCW", "ARRL", "DARC", "RSGB", "JARL",
                                             "REF",  "URE",  "ARI",  "VERON", "UBA",
                                             "NRRL", "SSA",  "IARU", "AC"};
  // A negative zone is counted and printed like any other.
  Band(t, BandType::Band160).zone_mults = {8, -1};
  EXPECT_EQ(MultiplierLines(t),
            (Lines{"160 Meters Zones (2 mults): 8 -1",
                   "40 Meters Societies (14 mults): AGCW ARRL DARC RSGB JARL REF URE ARI VERON",
                   "UBA NRRL SSA IARU AC",
                   "20 Meters Zones (40 mults): 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19",
                   "20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40"}));
}

TEST(MultiplierLinesTest, ALineEndingExactlyAtTheBreakLeavesNoEmptyLine) {
  ScoreTally t;
  // "10 Meters Zones (19 mults):" and 1..19 make exactly 75 characters.
  for (int zone = 1; zone <= 19; ++zone) Band(t, BandType::Band10).zone_mults.push_back(int8_t(zone));
  // The society line must follow the full zone line directly, with nothing between them.
  Band(t, BandType::Band10).society_mults = {"DARC"};
  EXPECT_EQ(MultiplierLines(t),
            (Lines{"10 Meters Zones (19 mults): 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19",
                   "10 Meters Societies (1 mults): DARC"}));
}

TEST(MultiplierTotalLinesTest, ZeroPointLineOnlyWhenThereIsOne) {
  ScoreTally t;
  Band(t, BandType::Band80).zone_mults = {5, 8};
  Band(t, BandType::Band15).society_mults = {"ARRL"};
  ScoreTotals totals = SumTally(t);
  EXPECT_EQ(MultiplierTotalLines(t, totals),
            (Lines{"", "Total ITU Zone multipliers = 2", "Total Society multipliers = 1",
                   "Total multipliers = 3", ""}));
  // The totals are not summed again, so the figure of the new line has to come from the tally.
  t.zero_point_count = 2;
  EXPECT_EQ(MultiplierTotalLines(t, totals),
            (Lines{"", "Total ITU Zone multipliers = 2", "Total Society multipliers = 1",
                   "Total multipliers = 3", "Total zero point QSOs = 2", ""}));
}

TEST(QSOTableLinesTest, RowsOfWorkedBandsAndModesInFixedWidths) {
  ScoreTally t;
  ModeTally& cw160 = Band(t, BandType::Band160).modes[0];
  // The 12 raw QSOs are 1 dupe, 2 + 1 + 1 busts and 7 valid ones. The QSO points column is net of
  // the penalty: 21 - 8 = 13.
  cw160 = {.raw = 12, .dupe = 1, .bad_exchange = 2, .bad_call = 1, .nil = 1, .valid = 7,
           .penalty = 2, .penalty_points = 8, .points_sum = 21};
  ModeTally& ssb80 = Band(t, BandType::Band80).modes[1];
  ssb80 = {.raw = 1234, .valid = 1234, .points_sum = 3702};
  ModeTally& cw10 = Band(t, BandType::Band10).modes[0];
  // With no points earned the penalty shows as a negative figure, 0 - 10 = -10, and the TOTAL row
  // adds it in: 13 + 3702 - 10 = 3705.
  cw10 = {.raw = 2, .nil = 2, .penalty = 2, .penalty_points = 10};
  EXPECT_EQ(QSOTableLines(t, SumTally(t)),
            (Lines{
                "BAND/MODE   RAW  DUPE  BAD EX  BAD CL  NIL  VALID QSOs  PENALTY  QSO POINTS",
                "---------   ---  ----  ------  ------  ---  ----------  -------  ----------",
                "  160CW      12     1      2       1    1           7        2          13",
                "   80SSB   1234     0      0       0    0        1234        0        3702",
                "   10CW       2     0      0       0    2           0        2         -10",
                std::string(100, '-'),
                "  TOTAL    1248     1      2       1    3        1241        4        3705",
                ""}));
}

// Dupes are taken out before the error rate is worked out: (3 + 2 + 1) / (110 - 10) is 6.0%. The
// shares are 225 / 300 and 75 / 300 of the QSO points.
TEST(FinalReportLinesTest, ClaimedScoreErrorRateAndShares) {
  ScoreTotals totals{.mults = 10, .raw = 110, .dupe = 10, .bad_exchange = 3,
                     .bad_call = 2, .nil = 1, .valid = 94, .qso_points = 300,
                     .cw_qso_points = 225, .phone_qso_points = 75, .final_score = 3000};
  EXPECT_EQ(FinalReportLines(totals, 3500),
            (Lines{"   Claimed score = 3500", "     Final score = 3000",
                   "      Error rate =  6.0% (100 X (Busted QSOs / Duped QSO total))",
                   "   CW QSO Points = 225 75.0% of Total QSO points",
                   "Phone QSO Points = 75 25.0% of Total QSO points",
                   "      Valid QSOs = 94"}));
}

TEST(FinalReportLinesTest, NothingToDivideByGivesZeroes) {
  // Every QSO a dupe: no error rate, no points.
  ScoreTotals totals{.raw = 4, .dupe = 4};
  // A claimed score of 0 leaves its line out, while the other lines stay even when their figures
  // are 0.
  EXPECT_EQ(FinalReportLines(totals, 0),
            (Lines{"     Final score = 0",
                   "      Error rate =  0.0% (100 X (Busted QSOs / Duped QSO total))",
                   "   CW QSO Points = 0  0.0% of Total QSO points",
                   "Phone QSO Points = 0  0.0% of Total QSO points",
                   "      Valid QSOs = 0"}));
}

TEST(FinalReportLinesTest, ReceiptLine) {
  EXPECT_EQ(ReceiptScoreLine({.final_score = 123456}),
            "Your claimed score before log checking = 123456");
}

}  // namespace
}  // namespace zelk
