/*
 * Runs the batch and single-log report commands on a small contest directory and compares screen
 * text, report files and the closing summary with fixed expectations. The tests feed keys through
 * Run, which turns a ProgramExit into a status. One Session and one console last for a whole test,
 * so a second Run starts with the reference data and transcript that the first left. The last test
 * builds its own Session, because it needs a keyboard that can be polled between logs.
 */
#include "commands/reports/report_driver.h"

#include <deque>

#include "commands/reports/report_driver_test_fixture.h"
#include "reference/bad_call_list.h"

namespace zelk {
namespace {

struct ReportDriverTest : ReportFixture {
  // PT5A has five QSOs, with K1AA worked first and fourth to make one dupe; K1AA and W1AA tie at
  // three. The log named with # is left out of the gathering, and N1ZZ is found but yields no QSO,
  // so four logs are found and three get a report.
  ReportDriverTest() {
    // Countries: 0 United States, 1 Germany, 2 Brazil.
    dir.Put("ZELK.DBA",
            "K1AA 0 8 \r\nW1AA 0 8 \r\nPT5A 2 15 \r\nDL1AA 1 28 \r\nN1ZZ 0 8 \r\n");
    PutLog("PT5A", "15", {"K1AA", "W1AA", "DL1AA", "K1AA", "N1ZZ"});
    PutLog("K1AA", "8", {"PT5A", "W1AA", "DL1AA"});
    PutLog("W1AA", "8", {"PT5A", "K1AA", "DL1AA"});
    PutLog("#DL1AA", "28", {"K1AA"});
    // No usable QSO: the mode is not a contest mode.
    dir.Put("logs/N1ZZ.log",
            "START-OF-LOG: 3.0\r\nQSO: 14025 RY 2025-07-12 1200 N1ZZ 599 8 K1AA 599 8\r\n");
  }
  std::string Report(const std::string& call) { return dir.Get("rpt/" + call + ".RPT"); }
};

TEST_F(ReportDriverTest, CheckAllLogsDoesTheBiggestLogsFirst) {
  AddBadCallPair(program.reference.bad_calls, "K1AX", "K1AA");
  // The x is no answer to the question: it is passed over without an echo, and the A after it
  // counts.
  EXPECT_EQ(Run(CheckAllLogs, "xA"), -1);
  EXPECT_TRUE(Shows(
      "This procedure will check all the logs found in the active directory and\n"
      "generate report files for each of them.  It will sort them in order of the\n"
      "number of QSOs found in the log, doing the big logs first.\n\n"
      "This can take a very long time.  Pressing the escape key will stop the\n"
      "process after the completion of the current log.\n\n"));
  EXPECT_TRUE(Shows("(A)ll logs or only ones (W)ithout current reports? (escape to exit) : A\n"
                    "There were 4 logs found to process.\n"
                    "Gathering QSO numbers for each log...\n"
                    "Sorting logs into order by total QSOs...\n"));
  // Equal counts keep their directory order; a log without QSOs comes last.
  const std::string& t = vc.Transcript();
  const size_t pt5 = t.find("Processing PT5A with 5 QSOs...\nThere were 5 calls found.\n");
  const size_t k1 = t.find("Processing K1AA with 3 QSOs...\nThere were 3 calls found.\n");
  const size_t w1 = t.find("Processing W1AA with 3 QSOs...\nThere were 3 calls found.\n");
  const size_t n1 = t.find("Processing N1ZZ with 0 QSOs...\n");
  // A text not found gives npos, the largest size_t, so a missing PT5A, K1AA or W1AA line breaks
  // the chain by itself; only the last position needs its own test.
  EXPECT_TRUE(pt5 < k1 && k1 < w1 && w1 < n1 && n1 != std::string::npos) << t;
  EXPECT_FALSE(Shows("Processing #DL1AA"));
  EXPECT_FALSE(dir.Has("rpt/N1ZZ.RPT"));
  // The title alone is centred: its 25 characters get 24 spaces, and the call is put after it
  // without moving it.
  EXPECT_TRUE(ReportStartsWith(
      "PT5A", std::string(24, ' ') + "IARU HF CHAMPIONSHIP 2025 PT5A\r\n"
            "There were 5 calls found.\r\n"
            "Your full callsign is = PT5A\r\n"
            "Your ITU zone was 15\r\n"
            "\r\n"
            "DUPE CHECK RESULTS\r\n------------------\r\n"
            "K1AA is a dupe on  20CW  at line # 4\r\n"
            "\r\n"
            "There was one dupe found."));
  EXPECT_NE(Report("PT5A").find("\r\nMULTIPLIER CALCULATION\r\n"), std::string::npos);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "K1AX          K1AA\r\n");
  EXPECT_EQ(vc.KeysLeft(), 0u);
  // The last line says what was done; the main menu shows it too.
  EXPECT_TRUE(vc.Transcript().ends_with(
      "3 reports written to rpt, 0 logs already current, 1 logs skipped (no usable QSOs)\n"));
  EXPECT_EQ(program.last_outcome,
            "3 reports written to rpt, 0 logs already current, 1 logs skipped (no usable QSOs)");
}

// K1AA has an older report, W1AA and N1ZZ have none, and PT5A's has the same time as its log. So W
// finds three logs and counts one as current; N1ZZ comes up again because it got no report.
TEST_F(ReportDriverTest, AnswerWChecksOnlyLogsWithoutACurrentReport) {
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  const std::string current = Report("PT5A");
  dir.fs().DeleteIfExists("rpt\\W1AA.RPT");
  MakeOlder("rpt/K1AA.RPT", "logs/K1AA.log");
  // Same stamps count as current.
  dir.fs().SetModificationTime("rpt/PT5A.RPT", *dir.fs().ModificationTime("logs/PT5A.log"));
  dir.fs().DeleteIfExists("ZELK.DBA");  // loaded already: not read again
  EXPECT_EQ(Run(CheckAllLogs, "W"), -1);
  const std::string& t = vc.Transcript();
  // The transcript still holds the first run, where PT5A was processed; cutting at the last answer
  // W keeps the later checks to the second run.
  const std::string run = t.substr(t.rfind("(escape to exit) : W\n"));
  EXPECT_TRUE(run.starts_with(
            "(escape to exit) : W\n"
            "Found older .RPT file for K1AA.\n"
            "There were 3 logs found to process.\n"
            "Gathering QSO numbers for each log...\n"
            "Sorting logs into order by total QSOs...\n"
            "Processing K1AA with 3 QSOs...\n"));
  EXPECT_NE(run.find("Processing W1AA with 3 QSOs..."), std::string::npos);
  EXPECT_NE(run.find("Processing N1ZZ with 0 QSOs..."), std::string::npos);
  EXPECT_EQ(run.find("PT5A"), std::string::npos);
  EXPECT_TRUE(dir.Has("rpt/W1AA.RPT"));
  EXPECT_EQ(Report("PT5A"), current);
  EXPECT_EQ(program.last_outcome,
            "2 reports written to rpt, 1 logs already current, 1 logs skipped (no usable QSOs)");
}

// Reports that Y gave a busts-found section lose it when A writes them
// again, and A says so; a log whose report A leaves alone keeps its section.
TEST_F(ReportDriverTest, RewritingReportsWithABustsFoundSectionSaysToRunYAgain) {
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  for (const char* call : {"K1AA", "W1AA", "PT5A"})
    dir.Put(std::string("rpt/") + call + ".RPT",
            Report(call) + "\r\nBUSTS FOUND IN OTHER LOGS\r\n-------------------------\r\n");
  // Putting the files again gave them new times, so these two have to be made older after that
  // step, not before, to count as out of date.
  MakeOlder("rpt/K1AA.RPT", "logs/K1AA.log");
  MakeOlder("rpt/W1AA.RPT", "logs/W1AA.log");
  EXPECT_EQ(Run(CheckAllLogs, "W"), -1);
  EXPECT_EQ(program.last_outcome,
            "2 reports written to rpt, 1 logs already current, 1 logs skipped (no usable QSOs), "
            "2 reports lost their busts-found section: run Y again");
  EXPECT_NE(Report("PT5A").find("BUSTS FOUND"), std::string::npos);
  // The second Enter is an empty call, which ends the command. W left PT5A alone, so its section
  // is still there for this rewrite to lose.
  EXPECT_EQ(Run(CheckOneLog, "PT5A\r\r"), -1);
  EXPECT_EQ(program.last_outcome,
            "1 reports written to rpt, 0 logs already current, "
            "1 reports lost their busts-found section: run Y again");
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_EQ(program.last_outcome,
            "3 reports written to rpt, 0 logs already current, 1 logs skipped (no usable QSOs)");
}

// A stop in the middle of a log (here the keys end at the cross check's
// key wait for a station missing from the database) leaves the report as it
// was before the log began: never cut short, so never taken as current.
TEST_F(ReportDriverTest, AStopInTheMiddleOfALogLeavesTheOldReportWhole) {
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  const std::string finished = Report("PT5A");
  ASSERT_NE(finished.find("MULTIPLIER CALCULATION"), std::string::npos);
  // An empty database in memory makes the next run read ZELK.DBA again, now without PT5A. That log
  // is the biggest and comes first, and the only key has gone to the question.
  program.reference.database = CallDatabase{};
  dir.Put("ZELK.DBA", "K1AA 0 8 \r\nW1AA 0 8 \r\nDL1AA 1 28 \r\n");
  EXPECT_EQ(Run(CheckAllLogs, "A"), kExitInputEnded);
  EXPECT_TRUE(Shows("PT5A is not in the database.  Please add it first."));
  EXPECT_EQ(Report("PT5A"), finished);
}

// Only PT5A is a team station, so the list has one entry and GatherLogList returns before it
// announces any sorting. N1ZZ is passed over before its QSOs are counted, so the outcome has no
// skipped part.
TEST_F(ReportDriverTest, CheckTeamLogsTakesOnlyTeamStations) {
  EXPECT_EQ(Run(CheckTeamLogs, "A"), -1);
  EXPECT_TRUE(Shows("                             CHECK ALL ZELK LOGS\n\n"
                    "This procedure will check only the ZELK logs found in the active directory and\n"
                    "generate report files for each of them.  It will sort them in order of the\n"
                    "number of QSOs found in the log, doing the big logs first.\n\n"
                    "(A)ll logs or only ones (W)ithout current reports? (escape to exit) : A\n"
                    "There were 1 logs found to process.\n"
                    "Gathering QSO numbers for each log...\n"
                    "Loading in ZELK.DBA file...\n"
                    "There were 5 entries found in ZELK.DBA.\n"
                    "Processing PT5A with 5 QSOs...\n"
                    "Checking 5 calls for dupes...\n"));
  EXPECT_FALSE(Shows("Sorting"));
  EXPECT_FALSE(Shows("There were 5 calls found."));
  EXPECT_TRUE(dir.Has("rpt/PT5A.RPT"));
  EXPECT_FALSE(dir.Has("rpt/K1AA.RPT"));
  EXPECT_EQ(program.last_outcome, "1 reports written to rpt, 0 logs already current");
}

TEST_F(ReportDriverTest, EscapeAtTheQuestionLeavesTheCommand) {
  EXPECT_EQ(Run(CheckAllLogs, "\x1b"), -1);
  EXPECT_FALSE(Shows("logs found to process"));
  EXPECT_FALSE(dir.Has("rpt/PT5A.RPT"));
  EXPECT_EQ(program.last_outcome, "");
}

TEST_F(ReportDriverTest, CheckOneLogByRootCall) {
  // Here k1aa/p is reduced to K1AA, ZZ9ZZ has no log, N1ZZ has a log without QSOs, and the empty
  // entry ends the command. The closing line counts N1ZZ as skipped, but not ZZ9ZZ.
  EXPECT_EQ(Run(CheckOneLog, "k1aa/p\rZZ9ZZ\rN1ZZ\r\r"), -1);
  EXPECT_TRUE(Shows("                       GENERATE REPORT CARD FOR A LOG\n\n"
                    "This will generate a .RPT file for a specific log.  Same as running the A\n"
                    "command - but just for one log at a time.\n\n"));
  EXPECT_TRUE(ReportStartsWith("K1AA", std::string(24, ' ') +
                                           "IARU HF CHAMPIONSHIP 2025 K1AA\r\n\r\n"
                                           "There were 3 calls found.\r\n"));
  EXPECT_TRUE(Shows("No log found for ZZ9ZZ!!\n"));
  EXPECT_NE(dir.Get("ZELKLOG.DAT").find("No log found for ZZ9ZZ\r\n"), std::string::npos);
  EXPECT_TRUE(Shows("Call of log for report card (none to exit) : N1ZZ\n"
                    "I was unable to open your binary log.\n"));
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(vc.Transcript().ends_with(
      "Call of log for report card (none to exit) : \n"
      "1 reports written to rpt, 0 logs already current, 1 logs skipped (no usable QSOs)\n"));
}

TEST_F(ReportDriverTest, AReportWithoutItsCabrilloLogIsAFatalStop) {
  // The list takes a file's name up to its first dot, so this one is listed as G3XYZ, which has a
  // report but no G3XYZ.log. The answer must be W, as A does not compare reports with logs.
  dir.Put("logs/G3XYZ.old.log", "START-OF-LOG: 3.0\r\n");
  dir.Put("rpt/G3XYZ.rpt", "old report\r\n");
  EXPECT_EQ(Run(CheckAllLogs, "W"), kExitStopped);
  EXPECT_TRUE(Shows("Unexpected error - G3XYZ.log not found but .RPT file exists.\n"));
}

// Keys as a terminal gives them: the first key answers the question; after
// `quiet_polls` empty polls the rest are waiting.
class PollingKeyboard : public Keyboard {
 public:
  PollingKeyboard(std::string keys, int quiet_polls)
      : keys_(keys.begin(), keys.end()), quiet_polls_(quiet_polls) {}
  // The count drops with each call: given 2 quiet polls, the first two calls see 2 and 1 and say
  // no, and the third sees 0 and says yes while keys remain.
  bool KeyWaiting() override { return quiet_polls_-- <= 0 && !keys_.empty(); }
  // Reading ignores the quiet polls, so a prompt gets its key at once; with no keys left, the
  // exception ends the run.
  int ReadKey() override {
    if (keys_.empty()) throw ProgramExit{kExitInputEnded};
    int key = keys_.front();
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<char> keys_;
  int quiet_polls_;
};

// The A answers the question, two quiet polls let PT5A and K1AA go by, and the other keys show up
// once W1AA is done. The x does not hide the escape behind it, the space answers the closing key
// wait, and N1ZZ, fourth in order, is not begun.
TEST_F(ReportDriverTest, EscapeBetweenLogsStopsAfterTheCurrentLogWithBadCallsSaved) {
  Console console(Screen(std::make_unique<BufferSink>(50)),
                  std::make_unique<PollingKeyboard>("Ax\x1b ", 2));
  Session p{dir.fs(), console};
  // The fixture loaded dates and countries into its own Session only, so this one needs copies;
  // the directory is shared through dir.
  p.dates = program.dates;
  p.reference.countries = program.reference.countries;
  AddBadCallPair(p.reference.bad_calls, "W1AX", "W1AA");
  try {
    CheckAllLogs(p);
    ADD_FAILURE() << "no stop";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitStopped);
  }
  const std::string& t = static_cast<BufferSink&>(console.screen().Sink()).Transcript();
  EXPECT_NE(t.find("Processing W1AA with 3 QSOs...\nThere were 3 calls found.\n"
                   "Checking 3 calls for dupes...\n"
                   "Performing ITUZone / Society check against database...\n"
                   "Performing cross check\n"
                   "Aborted by operator\n\nPress any key to continue..."),
            std::string::npos)
      << t;
  EXPECT_NE(dir.Get("rpt/W1AA.RPT").find("MULTIPLIER CALCULATION"), std::string::npos);
  EXPECT_FALSE(dir.Has("rpt/N1ZZ.RPT"));
  // The pairs are saved on the way out of a stop too, not only after a full batch.
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "W1AX          W1AA\r\n");
}

}  // namespace
}  // namespace zelk
