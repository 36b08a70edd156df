#include "commands/bust_review/possible_call_files.h"

#include <gtest/gtest.h>

#include "commands/bust_review/bust_review_test_fixture.h"
#include "commands/bust_review/possible_call_status.h"

namespace zelk {
namespace {

// Possible calls of every kind, for uniques of K1AB on 20 m CW:
//   W1QSO  its log shows K1AB at minute 102;   W1OLD  its log is out of date;
//   W1NOL  no log, no reverse log;              W1ACT  a reverse log, active at 105;
//   W1BIG  its log, longer than the others, without K1AB.
struct PossibleCallFilesTest : BustReviewFixture {
  PossibleCallFilesTest() {
    PutBinaryLog("W1QSO", {Qso("DL1AA", 10), Qso("K1AB", 102)});
    PutBinaryLog("W1OLD", {Qso("K1AB", 100)});
    MakeOlder("bwr/W1OLD.BWR", "logs/W1OLD.log");
    PutReverseLog("W1ACT", {Qso("DL1AA", 105)});
    PutBinaryLog("W1BIG", {Qso("DL1AA", 1), Qso("DL1AB", 2), Qso("DL1AC", 3), Qso("DL1AD", 4)});
  }

  // Classifies the same calls for uniques at several minutes, as AutoMode
  // meets them report after report; the statuses of each in turn.
  static std::string ClassifyRounds(Session& p, PossibleCallLooks* looks) {
    std::string statuses;
    for (int minute : {100, 300, 104, 100}) {
      std::vector<PossibleCall> calls =
          Unclassified({"W1NOL", "W1BIG", "W1OLD", "W1ACT", "W1QSO"});
      const UniqueLine unique{"Q1AAA", BandType::Band20, ModeType::CW, 14025, minute};
      ClassifyPossibleCalls(p, "K1AB", calls, unique, looks);
      for (const PossibleCall& c : calls)
        statuses += c.call + "=" + std::to_string(int(c.status)) + " ";
      statuses += "\n";
    }
    return statuses;
  }

  static size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++count;
    return count;
  }

  // What the TargetList holds: count, category and the entries any load
  // reached.
  static std::string TargetList(const Session& p) {
    std::string bytes = std::to_string(p.lists.target_list_count) + p.lists.target_list_category;
    char record[kQSORecordSize];
    for (size_t i = 0; i < 4; ++i) {
      EncodeRecord(p.lists.target_list[i], record);
      bytes.append(record, kQSORecordSize);
    }
    return bytes;
  }
};

TEST_F(PossibleCallFilesTest, RememberedLooksGiveTheStatusesScreenAndTargetListOfFreshOnes) {
  const std::string fresh = ClassifyRounds(program, nullptr);
  VirtualConsole remembering_console;
  Session remembering{dir.fs(), remembering_console};
  PossibleCallLooks looks;
  EXPECT_EQ(ClassifyRounds(remembering, &looks), fresh);
  EXPECT_EQ(remembering_console.Transcript(), vc.Transcript());
  EXPECT_EQ(TargetList(remembering), TargetList(program));
  EXPECT_EQ(fresh.substr(0, fresh.find('\n')), "W1QSO=5 W1BIG=4 W1OLD=4 W1ACT=3 W1NOL=1 ");
  // The out-of-date log is told of at every look, remembered or not.
  EXPECT_EQ(Occurrences(remembering_console.Transcript(), "Found older .BWR file for W1OLD.\n"),
            4u);
}

// What the looks found stands until it is forgotten, however the files
// change; only the out-of-date log is looked at each time.
TEST_F(PossibleCallFilesTest, LooksHoldUntilForgotten) {
  PossibleCallLooks looks;
  const std::string before = ClassifyRounds(program, &looks);
  dir.fs().DeleteIfExists("bwr/W1QSO.BWR");
  PutBinaryLog("W1NOL", {Qso("K1AB", 100)});
  const FileTime now = *dir.fs().ModificationTime("logs/W1OLD.log");
  dir.fs().SetModificationTime("bwr/W1OLD.BWR", now);
  const std::string after = ClassifyRounds(program, &looks);
  EXPECT_NE(after, before);
  EXPECT_EQ(after.substr(0, after.find('\n')), "W1OLD=5 W1QSO=5 W1BIG=4 W1ACT=3 W1NOL=1 ");
  ForgetPossibleCallLooks(looks);
  EXPECT_EQ(ClassifyRounds(program, &looks), ClassifyRounds(program, nullptr));
  const std::string forgotten = ClassifyRounds(program, &looks);
  EXPECT_EQ(forgotten.substr(0, forgotten.find('\n')),
            "W1NOL=5 W1OLD=5 W1BIG=4 W1ACT=3 W1QSO=1 ");
}

}  // namespace
}  // namespace zelk
