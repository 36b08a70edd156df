/*
 * Builds small logs in memory and checks the estimates they give: which QSOs are matched, the
 * median and spread of their minute differences, and when a log is flagged. Two helpers make the
 * records and the logs, and each estimate runs on one thread with a fresh index cache. The
 * quantile arithmetic is checked on its own.
 */
#include "checks/clock_estimate.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

QSORecord Qso(BandType band, int minute, const std::string& call) {
  QSORecord q;
  q.band = band;
  q.mode = ModeType::CW;
  q.minute = int16_t(minute);
  q.call.Set(call);
  return q;
}

ClockLog Log(const std::string& call, std::vector<QSORecord> records) {
  auto log = std::make_shared<BinaryLog>();
  log->records = std::move(records);
  return {call, log};
}

TEST(ClockEstimateTest, EachQSOIsMatchedWithTheNearestOfTheOtherLog) {
  using B = BandType;
  const std::vector<ClockLog> logs = {
      Log("K1AA", {Qso(B::Band20, -1, "W1BB"),     // no time: left out
                   Qso(B::Band20, 100, "W1BB/P"),  // root call W1BB
                   Qso(B::Band20, 130, "W1BB"),    // a dupe: left out
                   Qso(B::Band40, 200, "W1BB"),    // nearest of 190 and 215
                   Qso(B::Band80, 300, "W1BB"),    // 295 and 305: the earlier
                   Qso(B::Band15, 400, "W1BB"),    // 91 minutes off
                   Qso(B::Band10, 500, "W1BB"),    // W1BB has no 10 m QSO
                   Qso(B::Band20, 600, "N0LOG")}),  // no log
      Log("W1BB", {Qso(B::Band20, 96, "K1AA/P"), Qso(B::Band40, 190, "K1AA"),
                   Qso(B::Band40, 215, "K1AA"), Qso(B::Band80, 295, "K1AA"),
                   Qso(B::Band80, 305, "K1AA"), Qso(B::Band15, 309, "K1AA"),
                   Qso(B::Band10, 500, "K1AB")}),
  };
  LogIndexCache indexes;
  const std::vector<ClockEstimate> e = EstimateClocks(logs, indexes, 1);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].call, "K1AA");
  EXPECT_EQ(e[0].matched, 3);   // differences 4, 10, 5
  EXPECT_EQ(e[0].median, 5);
  EXPECT_EQ(e[0].spread, 3);    // 4.5 to 7.5
  // W1BB: -4; -10 (215 is a dupe); -5; 309 is 91 from 400.
  EXPECT_EQ(e[1].matched, 3);
  // Sorted, the differences are -10, -5 and -4. The 10 m QSO adds none, as no log here has the
  // call K1AB.
  EXPECT_EQ(e[1].median, -5);
}

// The flag needs a median at least 3 minutes off, either way, and 10
// matched QSOs.
TEST(ClockEstimateTest, FlaggedFromThreeMinutesWithTenQSOs) {
  struct Case {
    int qsos, offset;
    bool flagged;
  } const cases[] = {{10, 3, true}, {10, -3, true}, {9, 3, false}, {10, 2, false},
                     {30, 20, true}};
  for (const Case& c : cases) {
    std::vector<QSORecord> own, other;
    for (int i = 0; i < c.qsos; ++i) {
      // Each QSO has a station of its own, since a second one with the same station on this band
      // and mode would be a dupe. With offset 3, i = 2 gives minute 123 here against 120 in W2X's
      // log.
      own.push_back(Qso(BandType::Band20, 10 * i + 100 + c.offset, "W" + std::to_string(i) + "X"));
      other.push_back(Qso(BandType::Band20, 10 * i + 100, "K1AA"));
    }
    std::vector<ClockLog> logs = {Log("K1AA", own)};
    for (int i = 0; i < c.qsos; ++i)
      logs.push_back(Log("W" + std::to_string(i) + "X", {other[size_t(i)]}));
    LogIndexCache indexes;
    // Estimates come in the order of the logs, so the first is K1AA's; the other logs have one
    // match each.
    const ClockEstimate e = EstimateClocks(logs, indexes, 1)[0];
    EXPECT_EQ(e.matched, c.qsos);
    EXPECT_EQ(e.median, c.offset);
    EXPECT_EQ(e.spread, 0);
    EXPECT_EQ(e.flagged, c.flagged) << c.qsos << " " << c.offset;
  }
}

TEST(ClockEstimateTest, QuantilesInterpolateBetweenNeighbours) {
  EXPECT_EQ(Quantile({}, 0.5), 0);
  EXPECT_EQ(Quantile({7}, 0.25), 7);
  EXPECT_EQ(Quantile({1, 2, 3, 4}, 0.5), 2.5);
  // The position is 0.25 * 3 = 0.75, so three quarters of the way from 1 to 2.
  EXPECT_EQ(Quantile({1, 2, 3, 4}, 0.25), 1.75);
  EXPECT_EQ(Quantile({1, 2, 3, 4}, 0.75), 3.25);
  EXPECT_EQ(Quantile({-20, 0, 0, 1, 40}, 0.5), 0);
}

}  // namespace
}  // namespace zelk
