#include "commands/clock_file.h"

#include "commands/report_driver.h"
#include "commands/verdict_test_fixture.h"

namespace zelk {

TEST(ClockTableTest, MinutesWithOneDecimalAndNothingWhenNothingMatched) {
  EXPECT_EQ(ClockTable({{"K1AA", 12, 20, 1.25, true}, {"W1BB", 4, -0.5, 0.04, false},
                        {"N0NE", 0, 0, 0, false}}),
            "call,matched,median_minutes,spread_minutes,flagged\r\n"
            "K1AA,12,20.0,1.3,yes\r\n"
            "W1BB,4,-0.5,0.0,no\r\n"
            "N0NE,0,,,no\r\n");
}

// Only A with answer A, when every log is checked, writes the estimate.
TEST_F(VerdictFileTest, AWithAnswerAWritesTheClockOfEveryLog) {
  EXPECT_EQ(Run(CheckAllLogs, "W"), -1);
  EXPECT_EQ(Run(CheckTeamLogs, "A"), -1);
  EXPECT_FALSE(dir.Has("verdicts/CLOCKS.csv"));
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  // K1AA's 12:00 QSO is at W1AA's 12:00; its 12:08 one at W1BB's 12:05,
  // though W1BB logged K1AB. W1AA's and W1BB's QSOs in turn.
  EXPECT_EQ(dir.Get("verdicts/CLOCKS.csv"),
            "call,matched,median_minutes,spread_minutes,flagged\r\n"
            "K1AA,1,0.0,0.0,no\r\n"
            "W1AA,1,0.0,0.0,no\r\n"
            "W1BB,0,,,no\r\n"
            "W1CC,0,,,no\r\n");
}

}  // namespace zelk
