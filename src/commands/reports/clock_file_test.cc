#include "commands/reports/clock_file.h"

#include "commands/reports/report_driver.h"
#include "commands/reports/report_log_list.h"
#include "commands/reports/verdict_test_fixture.h"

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

// The logs a batch's turns loaded stand for their files only while no
// binary or Cabrillo log has changed since the batch began.
TEST_F(VerdictFileTest, TheLogsTheTurnsLoadedAreTakenOnlyWhileNoLogChanged) {
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  const std::string from_files = dir.Get("verdicts/CLOCKS.csv");
  const LogList logs = GatherLogList(program, false, false);
  // Loads that differ from the files: K1AA's as if it held no QSOs.
  BatchLoads loads{LogFileStamps(dir.fs()), {}};
  for (const LogListEntry& entry : logs)
    loads.logs.push_back(entry.call == "K1AA" ? std::make_shared<const BinaryLog>()
                                              : program.lists.cache.Get(dir.fs(), entry.call));
  MadeClockContacts none;
  WriteClockFile(program, logs, nullptr, none, loads);
  EXPECT_NE(dir.Get("verdicts/CLOCKS.csv").find("K1AA,0,,,no"), std::string::npos);
  dir.Put("bwr/NOTES.TXT", "a change among the binary logs");
  WriteClockFile(program, logs, nullptr, none, loads);
  EXPECT_EQ(dir.Get("verdicts/CLOCKS.csv"), from_files);
}

}  // namespace zelk
