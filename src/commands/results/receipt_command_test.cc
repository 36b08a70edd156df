// Commands Q (receipts) and M (the claimed scores they hold).
#include <algorithm>

#include "commands/reports/report_driver.h"
#include "commands/reports/report_driver_test_fixture.h"
#include "commands/results/result_commands.h"
#include "console/dialogue.h"
#include "logs/cabrillo.h"

namespace zelk {
namespace {

// Both stations' logs are converted here, so the tests start with binary files in place. K1AA
// sends zone 8 and has PT5A twice, which gives its receipt one dupe in four entries. DA0HQ sends
// the society DARC instead of a zone and has two QSOs. The numbers expected below rest on these
// two logs.
struct ReceiptTest : ReportFixture {
  ReceiptTest() {
    PutLog("K1AA", "8", {"PT5A", "W1AA", "DL1AA", "PT5A"});
    PutLog("DA0HQ", "DARC", {"K1AA", "W1AA"});
    for (const char* call : {"K1AA", "DA0HQ"}) EXPECT_TRUE(ConvertCabrilloLog(program, call));
  }
};

TEST_F(ReceiptTest, ReceiptHoldsTheDupesAndTheClaimedScore) {
  // The first return ends the call and the second is an empty answer, which leaves the command.
  EXPECT_EQ(Run(GenerateReceipt, "k1aa/p\r\r"), -1);
  // File name and title carry the bare call, in capitals and without /P. The figures depend on
  // each other: 4 raw QSOs less 1 dupe leave 3 valid ones worth 3 points, and with zone 8 as the
  // only multiplier the claimed score is 3 x 1 = 3. The dupe is the second PT5A, entry 4.
  EXPECT_EQ(dir.Get("receipt/K1AA.txt"),
            std::string(24, ' ') + "IARU HF CHAMPIONSHIP 2025 K1AA\r\n"
            "\r\n"
            "This is a receipt of your log - it is not your final score.\r\n"
            "\r\n"
            "There were 4 entries found in your log - including dupes.\r\n"
            "Your full callsign is = K1AA\r\n"
            "Your ITU zone was 8\r\n"
            "DUPE CHECK RESULTS\r\n"
            "------------------\r\n"
            "PT5A is a dupe on  20CW  at line # 4\r\n"
            "\r\n"
            "There was one dupe found.  You might have marked these dupes.  For electronic\r\n"
            "logs, all dupes (marked or unmarked) are treated the same with no penalties.\r\n"
            "\r\n"
            "MULTIPLIER CALCULATION\r\n"
            "----------------------\r\n"
            "20 Meters Zones (1 mults): 8\r\n"
            "\r\n"
            "Total ITU Zone multipliers = 1\r\n"
            "Total Society multipliers = 0\r\n"
            "Total multipliers = 1\r\n"
            "\r\n"
            "BAND/MODE   RAW  DUPE  BAD EX  BAD CL  NIL  VALID QSOs  PENALTY  QSO POINTS\r\n"
            "---------   ---  ----  ------  ------  ---  ----------  -------  ----------\r\n"
            "   20CW       4     1      0       0    0           3        0           3\r\n" +
            std::string(100, '-') + "\r\n"
            "  TOTAL       4     1      0       0    0           3        0           3\r\n"
            "\r\n"
            "Your claimed score before log checking = 3\r\n");
  EXPECT_TRUE(Shows("GENERATE RECEIPT FOR ZELK LOG"));
  // The screen keeps the answer as it was typed, while the receipt uses the reduced call.
  EXPECT_TRUE(Shows("This procedure will generate a receipt for a ZELK log.  It must have been\n"
                    "successfully converted to a binary (.BWR) file first.\n\n"
                    "Call of log for receipt (none to exit) : k1aa/p\n"
                    "There were 4 calls found.\n"
                    "Checking 4 calls for dupes...\n"))
      << vc.Transcript();
  // No key may remain: the command ends on the empty answer without waiting for another key.
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(ReceiptTest, ASocietyStationIsCountedInTheZoneOfItsCall) {
  EXPECT_EQ(Run(GenerateReceipt, "DA0HQ\r\r"), -1);
  const std::string receipt = dir.Get("receipt/DA0HQ.txt");
  // The leading line end ties the match to the start of a line. The society line and the zone
  // derived from the call stand where K1AA's receipt has its sent zone.
  EXPECT_NE(receipt.find("\r\nYour full callsign is = DA0HQ\r\n"
                         "Your sent HQ multiplier was DARC\r\n"
                         "For scoring purposes, we will count you in ITU Zone 28\r\n"
                         "DUPE CHECK RESULTS\r\n"
                         "------------------\r\n"
                         "There were no dupes found in your log.\r\n"
                         "\r\n"
                         "MULTIPLIER CALCULATION\r\n"),
            std::string::npos)
      << receipt;
  // Zone 28 working zone 8: 5 points each, one multiplier.
  EXPECT_TRUE(receipt.ends_with("\r\nYour claimed score before log checking = 10\r\n"));
}

// ALL writes the receipt of every binary log, names beginning with "#" left
// out, each the very receipt Q writes for that call alone.
TEST_F(ReceiptTest, AllWritesEveryBinaryLogsReceiptAsOneAtATimeDoes) {
  // Were this file taken, the transcript matched below would need a line for it, and the count
  // would have to cover it.
  dir.Put("bwr/#OLD.BWR", "");
  EXPECT_EQ(Run(GenerateReceipt, "K1AA\rDA0HQ\r\r"), -1);
  // The outcome sums up the whole command, so two answers give a count; a run with one receipt
  // names its path instead, as the last run here shows.
  EXPECT_EQ(program.last_outcome, "2 receipts written to receipt");
  const std::string k1aa = dir.Get("receipt/K1AA.txt"), da0hq = dir.Get("receipt/DA0HQ.txt");
  // The first receipts are held in strings and their files deleted, so the comparisons can pass
  // only on files that ALL wrote.
  for (const char* name : {"receipt/K1AA.txt", "receipt/DA0HQ.txt"}) dir.fs().DeleteIfExists(name);
  // The transcript grows from run to run; searching from this offset keeps the first run's lines
  // from satisfying the match.
  const size_t before = vc.Transcript().size();
  EXPECT_EQ(Run(GenerateReceipt, "all\r\r"), -1);
  EXPECT_EQ(dir.Get("receipt/K1AA.txt"), k1aa);
  EXPECT_EQ(dir.Get("receipt/DA0HQ.txt"), da0hq);
  EXPECT_EQ(dir.fs().List("receipt", "*").size(), 2u);
  // DA0HQ comes first, in directory order, although K1AA was asked for first above. Unlike a
  // single call, ALL prints no "calls found" line.
  EXPECT_NE(vc.Transcript().find("(none to exit) : all\n"
                                 "Checking 2 calls for dupes...\n"
                                 "Receipt written to receipt\\DA0HQ.txt\n"
                                 "Checking 4 calls for dupes...\n"
                                 "Receipt written to receipt\\K1AA.txt\n"
                                 "2 receipts written to receipt\n",
                                 before),
            std::string::npos)
      << vc.Transcript().substr(before);
  EXPECT_EQ(program.last_outcome, "2 receipts written to receipt");
  EXPECT_EQ(Run(GenerateReceipt, "k1aa/p\r\r"), -1);
  EXPECT_EQ(program.last_outcome, "Receipt written to receipt\\K1AA.txt");
  EXPECT_EQ(dir.Get("receipt/K1AA.txt"), k1aa);
}

// An answer that is no call sign is named as such and asked again; nothing
// goes to ZELKLOG.DAT and no outcome is kept.
TEST_F(ReceiptTest, AnAnswerThatIsNoCallSignIsNamed) {
  // K1AA has a binary log, so stripping the path or the trailing slash from these answers would
  // produce a receipt. Each one must be refused whole, and the fourth return then leaves the
  // command.
  EXPECT_EQ(Run(GenerateReceipt, "!!\r../K1AA\rK1AA/\r\r"), -1);
  EXPECT_TRUE(Shows("!! is not a call sign.\n")) << vc.Transcript();
  EXPECT_TRUE(Shows("../K1AA is not a call sign.\n"));
  EXPECT_TRUE(Shows("K1AA/ is not a call sign.\n"));
  EXPECT_FALSE(Shows("No log found"));
  // The log file may already exist for other reasons, so the test accepts its presence and rules
  // out only this message in it.
  EXPECT_FALSE(dir.Has("ZELKLOG.DAT") && dir.Get("ZELKLOG.DAT").find("No log found") != std::string::npos);
  EXPECT_EQ(dir.fs().List("receipt", "*").size(), 0u);
  EXPECT_EQ(program.last_outcome, "");
}

// W1AA never had a log. DA0HQ loses only its binary file here, and that alone is enough for the
// call to be reported as having no log.
TEST_F(ReceiptTest, AMissingBinaryLogIsReportedAndTheNextCallAsked) {
  dir.fs().DeleteIfExists("bwr/DA0HQ.BWR");
  EXPECT_EQ(Run(GenerateReceipt, "W1AA\rDA0HQ\r\r"), -1);
  EXPECT_TRUE(Shows("No log found for W1AA!!\n"));
  EXPECT_TRUE(Shows("No log found for DA0HQ!!\n"));
  // The file's wording lacks the "!!" of the screen, and the two messages stand in the order of
  // the answers.
  EXPECT_TRUE(dir.Get("ZELKLOG.DAT").ends_with(
      "binary file.\r\nNo log found for W1AA\r\nNo log found for DA0HQ\r\n"));
  EXPECT_EQ(dir.fs().List("receipt", "*").size(), 0u);
}

TEST_F(ReceiptTest, ABinaryLogThatCannotBeLoadedIsReported) {
  // Older than its log, which has no QSO that the conversion can use.
  dir.Put("bwr/W1AA.BWR", "");
  // The only QSO is in RY, Cabrillo's code for RTTY.
  dir.Put("logs/W1AA.log",
          "START-OF-LOG: 3.0\r\nQSO: 14025 RY 2025-07-12 1200 W1AA 599 8 K1AA 599 8\r\n");
  // This has to follow both writes, because writing a file renews its time and would undo the
  // order of ages.
  MakeOlder("bwr/W1AA.BWR", "logs/W1AA.log");
  // A log that fails to load does not end the program: the call is asked again and the empty
  // answer leaves.
  EXPECT_EQ(Run(GenerateReceipt, "W1AA\r\r"), -1) << vc.Transcript();
  EXPECT_TRUE(Shows("I was unable to load in the binary file for this log.\n"));
  EXPECT_FALSE(dir.Has("receipt/W1AA.txt"));
}

TEST_F(ReceiptTest, WithoutTheReceiptDirectoryOrTheCountriesItRefuses) {
  std::filesystem::remove_all(dir.path() / "receipt");
  // The single key answers the error; the command stops before its title and asks for no call.
  EXPECT_EQ(Run(GenerateReceipt, " "), -1);
  EXPECT_TRUE(Shows("The subdirectory receipt is missing")) << vc.Transcript();
  EXPECT_FALSE(Shows("GENERATE RECEIPT"));
  // The directory is still missing in this second run, yet the country table is what gets
  // reported, so that check must not wait behind the one for the directory.
  program.reference.countries = {};
  EXPECT_EQ(Run(GenerateReceipt, " "), -1);
  EXPECT_TRUE(Shows("this command needs the country table")) << vc.Transcript();
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(ReceiptTest, TheReportPrintsTheClaimedScoreOfTheReceipt) {
  dir.Put("ZELK.DBA", "K1AA 0 8 \r\n");
  // The receipt has to exist before the check runs, since the report takes its claimed score from
  // there.
  EXPECT_EQ(Run(GenerateReceipt, "K1AA\r\r"), -1);
  EXPECT_EQ(Run(CheckOneLog, "K1AA\r\r"), -1) << vc.Transcript();
  // The 3 is the score worked out in the first test. The final score's value is left open, as only
  // the claimed one matters here.
  EXPECT_NE(dir.Get("rpt/K1AA.RPT").find("\r\n\r\n   Claimed score = 3\r\n     Final score = "),
            std::string::npos)
      << dir.Get("rpt/K1AA.RPT");
}

// Receipts of two lines written by hand, so that the ranking can meet scores and gaps that a real
// receipt would not show.
struct ClaimedScoreTest : ReportFixture {
  void PutReceipt(const std::string& call, const std::string& claimed_line) {
    dir.Put("receipt/" + call + ".txt", "TITLE " + call + "\r\n" + claimed_line + "\r\n");
  }
};

TEST_F(ClaimedScoreTest, EveryReceiptIsRankedHighestFirstEqualScoresInDirectoryOrder) {
  PutReceipt("PT5A", "Your claimed score before log checking = 300");
  PutReceipt("K1AA", "Your claimed score before log checking = 123456789");
  PutReceipt("DL1AA", "Your claimed score before log checking = 300");
  // A number with a letter after it counts as 0, not as 12, but the receipt still gets its row.
  PutReceipt("JA1AA", "Your claimed score before log checking = 12a");
  PutReceipt("W1AA", "Your score = 5");  // no claimed-score line
  // The sign is kept, so -4 ranks below 0; the lower-case call comes out in capitals.
  PutReceipt("a1b", "Your claimed score before log checking = -4");
  // The x is no answer and the question stays open; N takes every receipt and the blank answers
  // the closing key prompt.
  EXPECT_EQ(Run(ClaimedScoreReport, "xN "), -1);
  // DL1AA precedes PT5A at 300 although it was written later, so equal scores must keep directory
  // order through the sort. Scores are right-aligned to end in column 21.
  EXPECT_EQ(dir.Get("ZELKCLM.TXT"),
            "K1AA        123456789\r\n"
            "DL1AA             300\r\n"
            "PT5A              300\r\n"
            "JA1AA               0\r\n"
            "A1B                -4\r\n");
  EXPECT_TRUE(Shows("COLLECT CLAIMED SCORES FROM RECEIPT FILES"));
  EXPECT_TRUE(Shows("Scores saved in ZELKCLM.TXT\n"));
  // Six receipts are found but five have a claimed-score line: W1AA's lacks it and gets no row,
  // which this difference shows the operator.
  EXPECT_TRUE(Shows("ZELK logs only? (Y/N) : N\n"
                    "I found 6 logs.\n"
                    "I found 5 score entries (it is good if same as # logs)\n"
                    "Sorting results by score.\n"
                    "Results saved to ZELKCLM.TXT\n"
                    "5 rows written to ZELKCLM.TXT\n\nPress any key to continue..."))
      << vc.Transcript();
  EXPECT_EQ(program.last_outcome, "5 rows written to ZELKCLM.TXT");
  EXPECT_EQ(program.last_command, 'N');
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(ClaimedScoreTest, TeamStationsOnlyAndEscape) {
  PutReceipt("PT5A", "Your claimed score before log checking = 300");
  PutReceipt("PW5B", "Your claimed score before log checking = 400");
  PutReceipt("K1AA", "Your claimed score before log checking = 500");
  // K1AA has the highest score but is no team station, so it must be missing from the table.
  EXPECT_EQ(Run(ClaimedScoreReport, "y "), -1);
  EXPECT_EQ(dir.Get("ZELKCLM.TXT"), "PW5B              400\r\nPT5A              300\r\n");
  EXPECT_EQ(program.last_command, 'Y');
  // Escape leaves at once, with no key to press afterwards and the earlier table untouched.
  EXPECT_EQ(Run(ClaimedScoreReport, "\x1b"), -1);
  EXPECT_EQ(program.last_command, kEscape);
  EXPECT_EQ(dir.Get("ZELKCLM.TXT"), "PW5B              400\r\nPT5A              300\r\n");
}

TEST_F(ClaimedScoreTest, WithoutTheReceiptDirectoryTheRankingStaysAsItWas) {
  PutReceipt("K1AA", "Your claimed score before log checking = 500");
  dir.Put("ZELKCLM.TXT", "old ranking\r\n");
  // The receipts still exist under another name; only the missing directory can cause the refusal.
  std::filesystem::rename(dir.path() / "receipt", dir.path() / "receipt.old");
  EXPECT_EQ(Run(ClaimedScoreReport, " "), -1);
  EXPECT_TRUE(Shows("The subdirectory receipt is missing: this command needs it"))
      << vc.Transcript();
  EXPECT_FALSE(Shows("COLLECT CLAIMED SCORES"));
  // The old table survives only if the directory is checked before the output file is written.
  EXPECT_EQ(dir.Get("ZELKCLM.TXT"), "old ranking\r\n");
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(ClaimedScoreTest, AContestsWorthOfReceiptsIsRankedWhole) {
  // Scores run from 0 to 6 and repeat, so every score is shared by several stations.
  for (int i = 0; i < 60; ++i)
    PutReceipt("K" + std::to_string(i) + "AA",
               "Your claimed score before log checking = " + std::to_string(i % 7));
  EXPECT_EQ(Run(ClaimedScoreReport, "N "), -1);
  const std::string table = dir.Get("ZELKCLM.TXT");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 60);
  // Score 6 belongs to numbers 6, 13, 20 and so on to 55. Names compare as text, so K13AA leads
  // and K6AA comes after K55AA; for the same reason K7AA is last among the zeros.
  EXPECT_TRUE(table.starts_with("K13AA               6\r\nK20AA               6\r\n")) << table;
  EXPECT_TRUE(table.ends_with("K7AA                0\r\n")) << table;
}

}  // namespace
}  // namespace zelk
