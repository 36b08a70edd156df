/*
 * Pins how possible calls are ranked: the choice of an obvious winner from statuses alone, the
 * ten-minute test on a reverse log, and the sorting by status. The classification tests write
 * small logs through the fixture, run the code on the fixture's program and read the result from
 * the list of calls or the TargetList. Their unique lies at minute 100 on Band20 in CW, so the
 * minutes in the logs are to be read against that.
 */
#include "commands/bust_review/possible_call_status.h"

#include <gtest/gtest.h>

#include "commands/bust_review/bust_review_test_fixture.h"

namespace zelk {
namespace {

using S = PossibleStatus;

std::vector<S> Statuses(const std::vector<PossibleCall>& calls) {
  std::vector<S> statuses;
  for (const PossibleCall& c : calls) statuses.push_back(c.status);
  return statuses;
}

TEST(ChooseObviousCall, ChoosesOnlyAClearWinner) {
  struct Case {
    std::vector<S> before, after;
  };
  // Two logs with the QSO block each other, and an active reverse log does not break the tie. One
  // such log wins however many reverse logs are active. A HaveLog call does not stop a single
  // active reverse log from winning, but is never chosen itself.
  const Case cases[] = {
      {{S::HaveLogWithQSO, S::HaveLogWithQSO, S::ReverseLogActive},
       {S::HaveLogWithQSO, S::HaveLogWithQSO, S::ReverseLogActive}},
      {{S::HaveLogWithQSO, S::HaveLog, S::ReverseLogActive, S::ReverseLogActive},
       {S::Chosen, S::HaveLog, S::ReverseLogActive, S::ReverseLogActive}},
      {{S::ReverseLogActive, S::ReverseLogQuiet, S::NoLogNoReverseLog},
       {S::Chosen, S::ReverseLogQuiet, S::NoLogNoReverseLog}},
      {{S::ReverseLogActive, S::ReverseLogActive}, {S::ReverseLogActive, S::ReverseLogActive}},
      {{S::HaveLog, S::ReverseLogActive}, {S::HaveLog, S::Chosen}},
      {{S::HaveLog, S::ReverseLogQuiet}, {S::HaveLog, S::ReverseLogQuiet}},
  };
  for (const Case& c : cases) {
    std::vector<PossibleCall> calls;
    for (S status : c.before) calls.push_back({"Q1X", status});
    ChooseObviousCall(calls);
    EXPECT_EQ(Statuses(calls), c.after);
  }
}

struct ClassifyTest : BustReviewFixture {
  UniqueLine unique{"K1AB", BandType::Band20, ModeType::CW, 14025, 100};
};

TEST_F(ClassifyTest, ActiveInReverseLogLooksTenMinutesAround) {
  struct Case {
    int minute;
    BandType band;
    ModeType mode;
    bool active;
  };
  // Both ends of the window count: 90 and 110 are active for minute 100, 89 and 111 are not. The
  // last two rows keep the minute and change only the band or the mode.
  const Case cases[] = {
      {110, BandType::Band20, ModeType::CW, true},  {90, BandType::Band20, ModeType::CW, true},
      {111, BandType::Band20, ModeType::CW, false}, {89, BandType::Band20, ModeType::CW, false},
      {100, BandType::Band40, ModeType::CW, false}, {100, BandType::Band20, ModeType::Phone, false},
  };
  for (const Case& c : cases) {
    PutReverseLog("W1REV", {Qso("DL1AA", c.minute, c.band, c.mode)});
    EXPECT_EQ(ActiveInReverseLog(program, "W1REV", BandType::Band20, ModeType::CW, 100),
              c.active)
        << c.minute;
  }
  EXPECT_FALSE(ActiveInReverseLog(program, "W1NONE", BandType::Band20, ModeType::CW, 100));
  EXPECT_EQ(program.lists.target_list_count, 0);

  // A long reverse log: only the stretch that the jump search gives counts.
  std::vector<QSORecord> long_log;
  // Forty entries at minutes 0 to 390, too many for the rule that looks at every entry of a list
  // of fewer than 20.
  for (int m = 0; m < 400; m += 10) long_log.push_back(Qso("DL1AA", m, BandType::Band40));
  long_log[20].band = BandType::Band20;  // minute 200
  PutReverseLog("W1REV", long_log);
  // Minute 205 is 5 from the one Band20 entry at 200; minute 100 has only Band40 entries near it.
  EXPECT_TRUE(ActiveInReverseLog(program, "W1REV", BandType::Band20, ModeType::CW, 205));
  EXPECT_FALSE(ActiveInReverseLog(program, "W1REV", BandType::Band20, ModeType::CW, 100));
}

TEST_F(ClassifyTest, ClassifiesByLogThenReverseLogAndSortsByStatus) {
  PutReverseLog("W1QRV", {Qso("DL1AA", 150)});
  PutReverseLog("W1ACT", {Qso("DL1AA", 105)});
  // The right station at the right minute but on another band: the log counts as HaveLog, not as
  // HaveLogWithQSO.
  PutBinaryLog("W1LOG", {Qso("K1AB", 100, BandType::Band40)});
  PutBinaryLog("W1LG2", {Qso("DL1AA", 100)});
  PutReverseLog("W1LG2", {Qso("DL1AA", 100)});  // its own log counts first
  // The QSO that counts is with K1AB/P, so a portable form stands for the checked station, and 2
  // minutes off is near enough.
  PutBinaryLog("W1QSO", {Qso("DL1AA", 10), Qso("K1AB/P", 102)});
  // W1LOG stands before W1LG2 here and both become HaveLog, so their order below shows that the
  // sort is stable.
  std::vector<PossibleCall> calls =
      Unclassified({"W1NOL", "W1QRV", "W1ACT", "W1LOG", "W1QSO", "W1LG2"});
  ClassifyPossibleCalls(program, "K1AB", calls, unique);
  std::vector<std::string> order;
  for (const PossibleCall& c : calls) order.push_back(c.call);
  EXPECT_EQ(order, (std::vector<std::string>{"W1QSO", "W1LOG", "W1LG2", "W1ACT", "W1QRV",
                                             "W1NOL"}));
  EXPECT_EQ(Statuses(calls), (std::vector<S>{S::HaveLogWithQSO, S::HaveLog, S::HaveLog,
                                             S::ReverseLogActive, S::ReverseLogQuiet,
                                             S::NoLogNoReverseLog}));
}

// A binary log that is not current is not loaded; what the TargetList held
// before (here the QSO that W1QSO's log shows) must not count for it.
TEST_F(ClassifyTest, ABinaryLogThatCannotBeLoadedShowsNoQSO) {
  PutBinaryLog("W1QSO", {Qso("K1AB", 100)});
  PutBinaryLog("W1OLD", {Qso("K1AB", 100)});
  MakeOlder("bwr/W1OLD.BWR", "logs/W1OLD.log");
  std::vector<PossibleCall> calls = Unclassified({"W1QSO", "W1OLD"});
  ClassifyPossibleCalls(program, "K1AB", calls, unique);
  // W1OLD keeps HaveLog because its binary log exists, even though nothing could be loaded from
  // it.
  EXPECT_EQ(Statuses(calls), (std::vector<S>{S::HaveLogWithQSO, S::HaveLog}));
  EXPECT_TRUE(Shows("Found older .BWR file for W1OLD."));
}

}  // namespace
}  // namespace zelk
