/*
 * Runs the whole command against a small contest on disk and checks its transcript and the files
 * it leaves. The fixture's two reports share W1NEW, which shows what happens when a call comes up
 * a second time. One test types keys ahead, so that Escape arrives at a chosen poll.
 */
#include <gtest/gtest.h>

#include "commands/bust_review/bust_review_commands.h"
#include "commands/bust_review/bust_review_test_fixture.h"
#include "reference/bad_call_list.h"

namespace zelk {
namespace {

// Two reports offering W1HAS (its reverse log exists), W1LOG (its binary
// log exists) and W1NEW, W1NON (neither).
struct GenerateReverseLogsTest : BustReviewFixture {
  GenerateReverseLogsTest() {
    PutReportWith("K1AA", {Unique("Q1AAA", 100, "W1HAS W1LOG W1NEW"),
                           Unique("Q1LST", 100, "W1LST")});
    PutReportWith("PT5A", {Unique("Q1BBB", 100, "W1NON W1NEW")});
    PutReverseLog("W1HAS", {Qso("DL1AA", 10)});
    PutBinaryLog("W1LOG", {Qso("DL1AA", 10)});
    // W1NEW is worked twice here, first as W1NEW/P; only the minute 90 QSO is to reach its reverse
    // log.
    PutBinaryLog("DL1AA", {Qso("W1NEW/P", 90), Qso("W1LOG", 91), Qso("W1NEW", 92)});
    PutBinaryLog("K1AA", {Qso("W1NEW", 50)});
    // Makes Q1LST a listed bad call, so W1LST must be left alone though it has no log of either
    // kind.
    AddBadCallPair(program.reference.bad_calls, "Q1LST", "W1LST");
  }
};

TEST_F(GenerateReverseLogsTest, MakesTheMissingReverseLogsOnly) {
  // Y goes ahead, N takes the reports of all stations, and the space answers the closing prompt.
  EXPECT_EQ(Run(GenerateReverseLogsForPossibleCalls, "YN "), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(TranscriptFrom("Process uniques"),
            "Process uniques found in ZELK logs only? (Y/N) : N\n"
            "K1AA.RPT\n"
            "BRC file already exists for W1HAS\n"
            "We have the log for W1LOG\n"
            "Creating backwards log for W1NEW\n"
            "PT5A.RPT\n"
            "Creating backwards log for W1NON\n"
            "BRC file already exists for W1NEW\n"
            "Press any key to continue...\n");
  EXPECT_TRUE(vc.Transcript().starts_with(
      "       GENERATE BACKWARDS LOGS FOR ALL POSSIBLE CALLS IN REPORT FILES\n\n"
      "Run this procedure"));
  const BinaryLog w1new = ReadBinaryLog(dir.fs(), "brc/W1NEW.BRC");
  ASSERT_EQ(w1new.records.size(), 2u);
  // The entries come in order of time, not in order of the logs' calls: K1AA at 50, then DL1AA at
  // 90.
  EXPECT_EQ(w1new.records[0].call, "K1AA");  // minute 50
  EXPECT_EQ(w1new.records[1].call, "DL1AA");
  EXPECT_EQ(w1new.records[1].minute, 90);  // its first QSO with W1NEW
  EXPECT_FALSE(dir.Has("brc/W1NON.BRC"));  // nobody worked it
  EXPECT_FALSE(dir.Has("brc/W1LST.BRC"));
  EXPECT_EQ(program.lists.target_list_count, 0);
}

TEST_F(GenerateReverseLogsTest, ZelkOnlyAndLeavingAtTheQuestions) {
  // With K1AA's report left out, W1NEW is first met in PT5A's report and is made there.
  EXPECT_EQ(Run(GenerateReverseLogsForPossibleCalls, "YY "), -1);
  EXPECT_EQ(TranscriptFrom("PT5A.RPT"),
            "PT5A.RPT\n"
            "Creating backwards log for W1NON\n"
            "Creating backwards log for W1NEW\n"
            "Press any key to continue...\n");
  EXPECT_FALSE(Shows("K1AA.RPT"));
  for (const char* keys : {"N", "\x1b", "Y\x1b"}) {
    // The transcript grows over the three runs, so the search for a report name starts where this
    // run begins.
    const size_t before = vc.Transcript().size();
    EXPECT_EQ(Run(GenerateReverseLogsForPossibleCalls, keys), -1) << keys;
    EXPECT_EQ(vc.KeysLeft(), 0u) << keys;
    EXPECT_EQ(vc.Transcript().find("RPT", before), std::string::npos) << keys;
  }
}

// Escape typed ahead is seen between two report files, or after the reverse
// log being made; other keys are passed over.
TEST_F(GenerateReverseLogsTest, EscapeStopsBetweenFilesOrAfterAReverseLog) {
  struct Case {
    std::string keys;  // what the polls see, in turn
    const char* ending;
    bool w1new_made;
  };
  // The polls come in this order: before K1AA.RPT, after W1NEW, before PT5A.RPT, after W1NON. Each
  // x uses up one poll, so "xx" and Escape stops before PT5A.RPT. The last space answers the
  // closing prompt.
  const Case cases[] = {
      {"\x1b ", "ZELK logs only? (Y/N) : N\n\n", false},
      {"x\x1b ", "K1AA.RPT\nBRC file already exists for W1HAS\nWe have the log for W1LOG\n"
                 "Creating backwards log for W1NEW\n", true},
      {"xx\x1b ", "Creating backwards log for W1NEW\n", true},
      {"xxx\x1b ", "PT5A.RPT\nCreating backwards log for W1NON\n", true},
  };
  for (const Case& c : cases) {
    // An earlier case may have made this file; left there, it would turn the creation and its poll
    // into a mere message.
    dir.fs().DeleteIfExists("brc/W1NEW.BRC");
    TypedAheadConsole typed("YN" + c.keys);
    Session on_typed{dir.fs(), typed.console};
    // The new session starts with its own reference data; without this list W1LST would be made
    // too and shift the polls.
    on_typed.reference.bad_calls = program.reference.bad_calls;
    GenerateReverseLogsForPossibleCalls(on_typed);
    const std::string& t = typed.Transcript();
    EXPECT_TRUE(t.ends_with(std::string(c.ending) +
                            "Aborted by operator\n\nPress any key to continue...\n"))
        << t;
    EXPECT_EQ(dir.Has("brc/W1NEW.BRC"), c.w1new_made) << c.keys;
  }
}

}  // namespace
}  // namespace zelk
