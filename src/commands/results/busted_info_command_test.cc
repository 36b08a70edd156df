// Command Y on the hand-built contest after command A.
#include "commands/reports/hand_contest_test_fixture.h"
#include "commands/results/result_commands.h"
#include "report/busts_section_test_fixture.h"

namespace zelk {
namespace {

// Each test starts from the four reports that command A has just written, with uniques counted.
struct BustedInfoTest : HandContestFixture {
  BustedInfoTest() { CheckAll(ScoreMode::kCountUniques); }
  std::string Report(const std::string& call) { return dir.Get("rpt/" + call + ".RPT"); }
};

TEST_F(BustedInfoTest, AllReportsGetTheSectionOnceReadingTheSectionsAddedBefore) {
  EXPECT_EQ(Run(AppendBustedQSOInfo, "y"), -1);
  // DA0HQ's 15 valid QSOs, K1AA's 15, DL1BB's 19, JA1CC's 7.
  const std::string mode = "CountUniques";
  EXPECT_EQ(Report("DA0HQ"), Expected(mode, "DA0HQ.RPT") + BustsSection("", "0 (0.0%)"));
  // The percentage is the QSOs lost by others against the station's own valid QSOs: 2 of 19 gives
  // 10.5%, and 1 of 7 for JA1CC gives 14.3%.
  EXPECT_EQ(Report("DL1BB"),
            Expected(mode, "DL1BB.RPT") +
                BustsSection("K1AA: DL1BB is a dupe on  20CW  at line # 4\r\n"
                        "K1AA:  40CW  DL1BB QSO not found in log.\r\n",
                        "2 (10.5%)"));
  EXPECT_EQ(Report("JA1CC"),
            Expected(mode, "JA1CC.RPT") +
                BustsSection("DL1BB:  15CW  JA1CC QSO not found in log.\r\n", "1 (14.3%)"));
  // K1AA comes last, when the other three reports already hold their sections. DL1BB's new section
  // has two lines beginning with K1AA, and neither may turn up here: only the bust in DA0HQ's own
  // check results counts, 1 of 15 or 6.7%.
  EXPECT_EQ(Report("K1AA"),
            Expected(mode, "K1AA.RPT") +
                BustsSection("DA0HQ:  20CW  K1AB is a busted call.  The correct call is K1AA.\r\n",
                        "1 (6.7%)"));
  EXPECT_TRUE(Shows("APPEND BUSTED QSO INFO TO REPORT FILES"));
  EXPECT_TRUE(Shows("This procedure will add information at the end of report files to show who\n"
                    "lost QSOs made with the station whom the report file is for.\n\n"
                    "Do this for all reports (that don't have it already)? (Y/N) : y\n\n"
                    "Processing DA0HQ\nProcessing DL1BB\nProcessing JA1CC\nProcessing K1AA\n"
                    "4 reports given a busts-found section\n"))
      << vc.Transcript();
  EXPECT_EQ(program.last_outcome, "4 reports given a busts-found section");

  // A second run adds nothing; a new report alone gets its section.
  const std::string k1aa = Report("K1AA");
  // This report has a title and no count of valid QSOs, so the share must come out as 0.0% rather
  // than fail on a division by zero.
  dir.Put("rpt/W1XYZ.RPT", "TITLE W1XYZ\r\n");
  EXPECT_EQ(Run(AppendBustedQSOInfo, "Y"), -1);
  EXPECT_EQ(Report("K1AA"), k1aa);
  EXPECT_EQ(Report("W1XYZ"), "TITLE W1XYZ\r\n" + BustsSection("", "0 (0.0%)"));
  EXPECT_EQ(program.last_outcome, "1 reports given a busts-found section");
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(BustedInfoTest, NamedReportsGetTheSectionEveryTime) {
  // The x is no answer to the question and is passed over, n chooses named reports, and the last
  // empty line quits. JA1CC is named twice, first in mixed case, which must reach the same report.
  EXPECT_EQ(Run(AppendBustedQSOInfo, "xnjA1cc\rJA1CC\rW9ZZZ\rA/B\r\r"), -1);
  const std::string section =
      BustsSection("DL1BB:  15CW  JA1CC QSO not found in log.\r\n", "1 (14.3%)");
  // Naming a report skips the test for an existing section, so it gets a second one. Both are the
  // same, as the section already there adds nothing to the count.
  EXPECT_EQ(Report("JA1CC"), Expected("CountUniques", "JA1CC.RPT") + section + section);
  // A call without a report is named and asked again; nothing is made for it.
  EXPECT_EQ(dir.fs().List("rpt", "*").size(), 4u);
  EXPECT_TRUE(Shows(": W9ZZZ\nThere is no report for W9ZZZ.\n"
                    "Enter report call to append busted info to (none to quit) : A/B\n"
                    "There is no report for A/B.\n"))
      << vc.Transcript();
  EXPECT_TRUE(Shows("(Y/N) : n\n\nEnter report call to append busted info to (none to quit) : "
                    "jA1cc\n"))
      << vc.Transcript();
  EXPECT_EQ(program.last_outcome, "2 reports given a busts-found section");
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(BustedInfoTest, EscapeOrAMissingReportDirectoryChangesNothing) {
  // Escape at the question returns before any report is opened.
  EXPECT_EQ(Run(AppendBustedQSOInfo, "\x1b"), -1);
  EXPECT_EQ(Report("K1AA"), Expected("CountUniques", "K1AA.RPT"));
  std::filesystem::rename(dir.path() / "rpt", dir.path() / "old");
  // The missing directory is refused before the title and the question, so the one space is the
  // only key the run takes.
  EXPECT_EQ(Run(AppendBustedQSOInfo, " "), -1);
  EXPECT_TRUE(Shows("The subdirectory rpt is missing"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "rpt"));
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

}  // namespace
}  // namespace zelk
