/*
 * Checks the busted-calls utility from the typed file names to the written table, and the tally on
 * its own at its limits. Sections builds a report in the layout the command reads, and the fixture
 * spreads a few calls over four such reports so that kinds of error, ties and thresholds can be
 * told apart. The expected tables follow from those reports and from the estimate file, so a
 * change to either moves the numbers in several tests.
 */
#include <gtest/gtest.h>

#include "commands/bust_review/bust_review_commands.h"
#include "commands/bust_review/bust_review_test_fixture.h"
#include "commands/bust_review/bust_tally.h"

namespace zelk {
namespace {

// Q9ZZZ, the correct call, must not turn up in any table: only the second word is tallied.
std::string Busted(const std::string& call) {
  return " 20CW  " + call + " is a busted call.  The correct call is Q9ZZZ.";
}

std::vector<std::string> Sections(const std::vector<std::string>& callsigns,
                                  const std::vector<std::string>& exchanges,
                                  const std::vector<std::string>& cross) {
  std::vector<std::string> lines = {"Your full callsign is = K1AA", "",
                                    "CALLSIGN CHECK RESULTS", "----------------------"};
  // The blank line after each entry also shows that empty lines are passed over.
  for (const std::string& line : callsigns) lines.insert(lines.end(), {line, ""});
  lines.insert(lines.end(), {"EXCHANGE CHECK RESULTS", "----------------------"});
  lines.insert(lines.end(), exchanges.begin(), exchanges.end());
  lines.insert(lines.end(), {"", "CROSS CHECK RESULTS", "-------------------"});
  lines.insert(lines.end(), cross.begin(), cross.end());
  // The not-found line for Q1LATE comes after the closing percentage line and must not be counted.
  lines.insert(lines.end(), {"", "37.5% of your remaining good QSOs were cross checked.",
                             " 40CW  Q1LATE QSO not found in log."});
  return lines;
}

// Q1BAD is busted in three reports and missing from a log once, 4 in all. Q1AAA and DL/Q1AAA are
// separate entries. Q1EARLY stands in the callsign section, where a not-found line does not count.
struct BustTallyCommandTest : BustReviewFixture {
  BustTallyCommandTest() {
    PutReport("K1AA",
              Sections({Busted("Q1BAD"), Busted("Q1AAA"),
                        " 20CW  DL/Q1AAA is logged in the wrong country.  The correct country "
                        "is K.",
                        " 20CW  Q1EARLY QSO not found in log."},
                       {" 20CW  Q1BBB : DARC should be 28", " 40CW  Q1BBB : 27 should be 28"},
                       {" 40CW  Q1BAD QSO not found in log."}));
    PutReport("K2BB", Sections({Busted("Q1BAD"), Busted("Q1AAA"), Busted("Q1CCC")}, {}, {}));
    // Seven mentions within a single report count seven times.
    std::vector<std::string> many(7, Busted("Q1MANY"));
    many.push_back(Busted("Q1BAD"));
    many.push_back(Busted("Q1AAA"));
    PutReport("K3CC", Sections(many, {" 15CW  Q1BBB : 5 should be 8"}, {}));
    // Without an exchange heading this report is not one looked at, yet its Q1DDD is counted.
    PutReport("K4DD", {"CALLSIGN CHECK RESULTS", Busted("Q1DDD")});  // no further sections
    // Q1NONE appears in no report, so its estimate is ignored.
    dir.Put("ESTIMATE.TXT",
            "Q1AAA 20\r\nQ1BBB 4\r\nQ1CCC 12\r\nQ1MANY 5\r\nDL/Q1AAA 0\r\nQ1NONE 9\r\n");
  }
};

TEST_F(BustTallyCommandTest, TalliesEachKindOfLineAndSortsByTotal) {
  // The keys are the results name, an empty line for no estimate file, and a blank for the closing
  // key wait.
  EXPECT_EQ(Run(BustedManyTimesReport, "BUSTS.TXT\n\n "), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  // Three of the four reports count as looked at. Equal totals stay in the order first met: Q1AAA
  // comes before Q1BBB because K1AA's callsign section is read before its exchanges.
  EXPECT_EQ(dir.Get("BUSTS.TXT"),
            "Number of report files looked at = 3\r\n"
            "\r\n"
            "Call      BustCall     BustEx    NIL   Total\r\n"
            "----      --------     ------    ---   -----\r\n"
            "Q1MANY         7          0        0      7\r\n"
            "Q1BAD          3          0        1      4\r\n"
            "Q1AAA          3          0        0      3\r\n"
            "Q1BBB          0          3        0      3\r\n"
            "DL/Q1AAA       1          0        0      1\r\n"
            "Q1CCC          1          0        0      1\r\n"
            "Q1DDD          1          0        0      1\r\n");
  EXPECT_NE(vc.Transcript().find("Collecting data from .RPT files...\nK1AA.RPT\nK2BB.RPT\n"
                                 "K3CC.RPT\nK4DD.RPT\nSorting data...\nSaving results...\n"
                                 "Results saved to BUSTS.TXT\nPress any key to continue..."),
            std::string::npos);
  EXPECT_TRUE(vc.Transcript().starts_with(
      "                  LOOK FOR CALLS THAT ARE BUSTED MANY TIMES\nThis routine"));
}

// 3 mentions of an estimated 20 QSOs: 15 %, listed; 3 of 4: fewer than 5
// QSOs, not listed; 1 of 12: 8 %, not listed; 7 of 5: 140 %, first.
TEST_F(BustTallyCommandTest, WithAnEstimateFileListsTheCallsBustedOftenForTheirSize) {
  // The name typed in lower case finds the file stored as ESTIMATE.TXT.
  EXPECT_EQ(Run(BustedManyTimesReport, "BUSTS.TXT\nestimate.txt\n "), -1);
  // DL/Q1AAA has an estimate of 0, which makes it 100 %, but with 0 estimated QSOs it gets no row.
  EXPECT_EQ(dir.Get("BUSTS.TXT"),
            "Number of report files looked at = 3\r\n"
            "\r\n"
            "Call    Est%    BustCall   BustEx    NIL   Total   Est QSOs\r\n"
            "----    ----    --------   ------    ---   -----   --------\r\n"
            "Q1MANY   140       7          0        0      7       5\r\n"
            "Q1AAA     15       3          0        0      3      20\r\n");
  EXPECT_TRUE(Shows("Your totals will be shown in percent.\nCollecting data"));
  EXPECT_TRUE(Shows("K4DD.RPT\nCalculating percentages...\nSorting data..."));
}

// An estimate file that cannot be opened still gives the layout with
// estimates, in which no row passes.
TEST_F(BustTallyCommandTest, AnEstimateFileThatCannotBeOpenedListsNoRow) {
  // The count of reports is still right, as the reports are read before the estimates are looked
  // for.
  EXPECT_EQ(Run(BustedManyTimesReport, "BUSTS.TXT\nNOSUCH.TXT\n "), -1);
  EXPECT_EQ(dir.Get("BUSTS.TXT"),
            "Number of report files looked at = 3\r\n"
            "\r\n"
            "Call    Est%    BustCall   BustEx    NIL   Total   Est QSOs\r\n"
            "----    ----    --------   ------    ---   -----   --------\r\n");
  EXPECT_FALSE(Shows("Calculating percentages..."));
}

TEST_F(BustTallyCommandTest, NothingToTallyNoNameOrNoRoomForTheFile) {
  // An empty results name ends the command at once, before the second question.
  EXPECT_EQ(Run(BustedManyTimesReport, "\n"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_FALSE(Shows("Collecting data"));

  // An unwritable name: said plainly, not "saved".
  EXPECT_EQ(Run(BustedManyTimesReport, "nodir/BUSTS.TXT\n\n "), -1);
  EXPECT_TRUE(Shows("Unable to open nodir/BUSTS.TXT for output."));
  EXPECT_FALSE(Shows("Results saved to nodir"));

  // No report names a bad call: an old results file stays as it was.
  for (const char* call : {"K1AA", "K2BB", "K3CC", "K4DD"})
    dir.Put(std::string("rpt/") + call + ".RPT", "");
  dir.Put("BUSTS.TXT", "old\r\n");
  // Emptied reports leave the tally empty, so BUSTS.TXT is not opened; the last blank still
  // answers the key wait.
  EXPECT_EQ(Run(BustedManyTimesReport, "BUSTS.TXT\n\n "), -1);
  EXPECT_EQ(dir.Get("BUSTS.TXT"), "old\r\n");
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST(BustTally, CountsUpToItsCapacityAndTakesTheEstimatePercentages) {
  BustTally tally;
  // The first call has 14 characters and is cut to the 12 of the second, so both count in one
  // entry.
  EXPECT_TRUE(AddBustTally(tally, "Q1ABCDEFGHIJKL", kBustedCall));
  EXPECT_TRUE(AddBustTally(tally, "Q1ABCDEFGHIJ", kNotInLog));
  ASSERT_EQ(tally.entries.size(), 1u);
  EXPECT_EQ(tally.entries[0].Total(), 2);
  // Starts at 1 because one entry exists already. That fills the tally exactly and puts call C7 at
  // position 7, which the checks below use.
  for (size_t i = 1; i < BustTally::kCapacity; ++i)
    ASSERT_TRUE(AddBustTally(tally, "C" + std::to_string(i), kBadExchange));
  EXPECT_FALSE(AddBustTally(tally, "ONEMORE", kBadExchange));
  EXPECT_TRUE(AddBustTally(tally, "C7", kBadExchange));  // known calls still count
  EXPECT_EQ(tally.entries[7].counts[kBadExchange], 2);

  // The estimates 0, -3 and x (read as 0) are all below 1 and give 100 %.
  ApplyEstimates(tally, {"Q1ABCDEFGHIJ 16", "C1 0", "C2 -3", "C3 x", "C4 70000"});
  EXPECT_EQ(tally.entries[0].estimated_percent, 13);  // 12.5 rounds up
  EXPECT_EQ(tally.entries[0].estimated_qsos, 16);
  EXPECT_EQ(tally.entries[1].estimated_percent, 100);
  EXPECT_EQ(tally.entries[2].estimated_percent, 100);
  EXPECT_EQ(tally.entries[3].estimated_percent, 100);
  EXPECT_EQ(tally.entries[4].estimated_qsos, int16_t(70000 - 65536));  // kept as 16 bits
}

}  // namespace
}  // namespace zelk
