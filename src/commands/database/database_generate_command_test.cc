#include <algorithm>

#include "commands/database/database_commands.h"
#include "commands/database/database_generate_batch.h"
#include "commands/database/database_test_fixture.h"
#include "commands/shell/console_notices.h"
#include "console/plain_sink.h"
#include "console/polled_keyboard.h"
#include "platform/exit.h"
#include "reference/bad_call_list.h"

namespace zelk {
namespace {

class GenerateDatabaseTest : public DatabaseCommandTest {
 protected:
  // Five logs; W1AW is known and K1ABD a known bust of K1ABC.
  void PutContest() {
    dir.Put("ZELK.DBA", "W1AW 0 8 \r\n");
    AddBadCallPair(p.reference.bad_calls, "K1ABD", "K1ABC");
    PutLog("AA1A", {Qso("K1ABC", 8), Qso("DL1XYZ", 28), Qso("S50A", -1, "ZRS"), Qso("N1UN", 8),
                    Qso("W1AW", 8), Qso("K1ABD", 8)});
    // One sample per log: the first QSO with DL1XYZ.
    PutLog("DL1AA", {Qso("DL1XYZ", 28), Qso("K1ABC/P", 8), Qso("DL1XYZ", 14), Qso("DL1XYZ", 14),
                     Qso("S50A", -1, "ZRS")});
    PutLog("JA1AA",
           {Qso("DL1XYZ", 28), Qso("JA1ONE", 25), Qso("ABCDEFGHIJ", 5), Qso("ABCDEFGHIJ", 5)});
    PutLog("K1AA", {Qso("K1ABC", 8), Qso("N1UN", 7), Qso("S50A", 28), Qso("ABCDEFGHIJ", 5)});
  }
};

TEST_F(GenerateDatabaseTest, AddsAgreedAndUnstableCallsAndSavesBoth) {
  PutContest();
  vc.Keys("Y2\r ");
  GenerateDatabase(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  // Candidates in sorted order; ABCDEFGH never gets a sample, JA1ONE has one
  // sample of the two needed.
  EXPECT_EQ(dir.Get("ZELK.DBA"),
            "W1AW 0 8 \r\n"
            "DL1XYZ 1 28 \r\n"
            "K1ABC 0 8 \r\n"
            "N1UN 0 8 \r\n"
            "S50A 2 -1 ZRS\r\n");
  // The last batch's unstable call reaches the file.
  EXPECT_EQ(dir.Get("UNSTABLE.DAT"), "N1UN\r\n");
  EXPECT_TRUE(HoldsUnstableCall(p.reference.unstable_calls, "N1UN"));
  EXPECT_EQ(LinesStartingWith("Looking through "),
            (std::vector<std::string>{"Looking through AA1A to find calls not in database.",
                                      "Looking through DL1AA to find calls not in database.",
                                      "Looking through JA1AA to find calls not in database.",
                                      "Looking through K1AA to find calls not in database."}));
  EXPECT_EQ(LinesStartingWith("Bad call "),
            std::vector<std::string>{"Bad call K1ABD not added to search array."});
  EXPECT_EQ(LinesStartingWith("Searching all logs"),
            std::vector<std::string>{"Searching all logs for data on 6 stations."});
  EXPECT_EQ(LinesStartingWith("Found info for "),
            (std::vector<std::string>{"Found info for DL1XYZ as 28 ", "Found info for K1ABC as 8 ",
                                      "Found info for S50A as -1 ZRS"}));
  EXPECT_EQ(LinesStartingWith("Unstable info for "),
            std::vector<std::string>{"Unstable info for N1UN as 8 "});
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "");
  // Four lines more in ZELK.DBA, shown before the closing key wait.
  EXPECT_EQ(p.last_outcome, "4 calls added to ZELK.DBA from 4 logs");
  EXPECT_NE(vc.Transcript().find("4 calls added to ZELK.DBA from 4 logs\n\nPress any key to continue..."),
            std::string::npos)
      << vc.Transcript();
}

TEST_F(GenerateDatabaseTest, DecisionLinesInTheirColours) {
  PutContest();
  LoadDatabase(vc_notices, p.fs, p.reference.countries, p.reference.database);
  GenerationRun run;
  run.minimum_hits = 1;
  for (const char* call : {"DL1XYZ", "N1UN"}) AddCandidateCall(run.candidates, call);
  SearchLogsForCandidates(p, run);
  int found_row = 0, unstable_row = 0;
  for (int row = 1; row <= 50; ++row) {
    if (vc.RowText(row) == "Found info for DL1XYZ as 28") found_row = row;
    if (vc.RowText(row) == "Unstable info for N1UN as 8") unstable_row = row;
  }
  ASSERT_GT(found_row, 0);
  ASSERT_EQ(unstable_row, found_row + 1);
  EXPECT_EQ(vc.ColourAt(1, found_row), kCyan);
  EXPECT_EQ(vc.ColourAt(1, unstable_row), kRed);
}

TEST_F(GenerateDatabaseTest, TestModeWaitsAfterSeveralVariantsAndEscapeEndsTheProgram) {
  PutContest();
  p.settings.test_mode = true;
  // N1UN (two variants) takes the first key, S50A (two variants) the Escape;
  // DL1XYZ and K1ABC, with one variant each, do not wait.
  vc.Keys("Y2\rx\x1b");
  try {
    GenerateDatabase(p);
    FAIL() << "the program should have ended";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitStopped);
  }
  EXPECT_EQ(LinesStartingWith("Found info for S50A"),
            std::vector<std::string>{"Found info for S50A as -1 ZRS"});
  EXPECT_EQ(dir.Get("ZELK.DBA"), "W1AW 0 8 \r\n");  // nothing more saved
  EXPECT_FALSE(dir.Has("UNSTABLE.DAT"));
}

TEST_F(GenerateDatabaseTest, NoOrEscapeEndsBeforeAnything) {
  for (const char* keys : {"n", "\x1b"}) {
    PutContest();
    vc.Keys(std::string("q") + keys);
    GenerateDatabase(p);
    EXPECT_EQ(vc.KeysLeft(), 0u);
    EXPECT_TRUE(LinesStartingWith("Looking through ").empty());
  }
}

TEST_F(GenerateDatabaseTest, LogWithoutQsosGoesToTheProblemFile) {
  dir.Put("ZELK.DBA", "W1AW 0 8 \r\n");
  PutLog("EMPTY", {});
  PutLog("K1AA", {Qso("K1ABC", 8)});
  PutLog("#K1AB", {Qso("N1ABC", 8)});  // never gathered, never searched
  vc.Keys("Y1\r ");
  GenerateDatabase(p);
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), "Unable to load in .log file for EMPTY\r\n");
  EXPECT_EQ(dir.Get("ZELK.DBA"), "W1AW 0 8 \r\nK1ABC 0 8 \r\n");
}

// A candidate list filled to 1100 in the middle of a log is searched, saved
// and emptied there; the rest of the log starts the next batch, without the
// calls the first batch added.
TEST_F(GenerateDatabaseTest, FullBatchInTheMiddleOfALog) {
  dir.Put("ZELK.DBA", "W1AW 0 8 \r\n");
  std::vector<QSORecord> records;
  std::vector<std::string> first, second;
  for (int i = 0; i < 1100; ++i) first.push_back("N" + std::to_string(i) + "A");
  for (int i = 0; i < 3; ++i) second.push_back("W" + std::to_string(i) + "B");
  for (const std::string& call : first) records.push_back(Qso(call, 8));
  records.push_back(Qso(first[0], 8));
  for (const std::string& call : second) records.push_back(Qso(call, 8));
  PutLog("K1AA", records);
  // The second log's N0A sample differs: N0A is unstable in the first batch.
  PutLog("K2AA", {Qso("N0A", 7)});
  vc.Keys("Y1\r ");
  GenerateDatabase(p);

  const std::string transcript = vc.Transcript();
  const size_t checking =
      transcript.find("Checking 1100 calls to see if I can determine ITU Zone/Society.\n");
  const size_t finishing = transcript.find("Searching all logs for data on 3 stations.\n");
  ASSERT_NE(checking, std::string::npos);
  ASSERT_NE(finishing, std::string::npos);
  EXPECT_LT(transcript.find("Looking through K1AA "), checking);
  EXPECT_LT(checking, transcript.find("Looking through K2AA "));
  EXPECT_LT(transcript.find("Looking through K2AA "), finishing);

  std::sort(first.begin(), first.end());
  std::string expected = "W1AW 0 8 \r\n";
  for (const std::string& call : first) expected += call + " 0 8 \r\n";
  for (const std::string& call : second) expected += call + " 0 8 \r\n";
  EXPECT_EQ(dir.Get("ZELK.DBA"), expected);
  EXPECT_EQ(dir.Get("UNSTABLE.DAT"), "N0A\r\n");
}

// A stop at any moment of G never leaves a call in ZELK.DBA that was found
// unstable without it in UNSTABLE.DAT: such a call would never be a
// candidate again, and its exchanges would be judged.
TEST_F(GenerateDatabaseTest, AStopBetweenTheSavesKeepsTheUnstableCalls) {
  PutContest();
  bool finished = false;
  for (int changes = 1; !finished; ++changes) {
    dir.Put("ZELK.DBA", "W1AW 0 8 \r\n");
    dir.Put("UNSTABLE.DAT", "");
    StoppingFileSystem stopping(dir.path(), changes);
    VirtualConsole console;
    Session run(stopping, console.console());
    run.reference.countries = p.reference.countries;
    run.reference.bad_calls = p.reference.bad_calls;
    console.Keys("Y2\r ");
    try {
      GenerateDatabase(run);
      finished = true;
    } catch (const StoppedHere&) {
    }
    const std::string database = dir.Get("ZELK.DBA");
    if (database.find("N1UN ") != std::string::npos) {
      EXPECT_EQ(dir.Get("UNSTABLE.DAT"), "N1UN\r\n") << "stopped after change " << changes;
    }
    ASSERT_LT(changes, 20);
  }
  EXPECT_NE(dir.Get("ZELK.DBA").find("N1UN "), std::string::npos);
}

TEST_F(GenerateDatabaseTest, EscapeBetweenLogsDropsTheBatchInProgress) {
  PutContest();
  std::string output;
  Console polled(Screen(std::make_unique<PlainSink>(
                     [&output](std::string_view text) { output.append(text); })),
                 std::make_unique<PolledKeyboard>("Y2\rxy\x1bz"));
  Session q(dir.fs(), polled);
  q.reference.countries = p.reference.countries;
  GenerateDatabase(q);
  EXPECT_NE(output.find("Looking through AA1A "), std::string::npos);
  EXPECT_EQ(output.find("Looking through DL1AA "), std::string::npos);
  EXPECT_EQ(output.find("Searching all logs"), std::string::npos);
  EXPECT_EQ(dir.Get("ZELK.DBA"), "W1AW 0 8 \r\n");
  EXPECT_FALSE(dir.Has("UNSTABLE.DAT"));
  EXPECT_EQ(q.last_outcome, "0 calls added to ZELK.DBA from 1 logs");
  EXPECT_FALSE(polled.keyboard().KeyWaiting());  // the waiting keys were read
}

}  // namespace
}  // namespace zelk
