#include "commands/reports/verdict_files.h"

#include "checks/verdict_rows.h"
#include "commands/reports/report_driver.h"
#include "commands/reports/verdict_test_fixture.h"
#include "logs/cabrillo.h"

namespace zelk {
namespace {

TEST_F(VerdictFileTest, EveryQSOGetsARowWithWhatTheChecksDecided) {
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_EQ(
      dir.Get("verdicts/K1AA.csv"),
      "position,band,mode,frequency,date,time,call,sent,received,status,counted,penalty,"
      "correct,other_call,other_minute,points,penalty_points\r\n"
      "1,20,CW,14025,2025-07-12,1200,W1AA,8,8,valid,yes,0,,K1AA,0,1,0\r\n"
      "2,20,CW,14025,2025-07-12,1201,W1AA,8,8,dupe,no,0,,,,0,0\r\n"
      "3,20,CW,14025,2025-07-12,1202,W1AX,8,8,bad_call,no,1,W1AA,,,0,1\r\n"
      "4,20,CW,14025,2025-07-12,1203,ZZ9ZZ,8,8,unique,yes,0,,,,1,0\r\n"
      "5,40,CW,7025,2025-07-12,1204,DL1AA,8,28,valid,yes,0,,,,5,0\r\n"
      "6,20,SSB,14250,2025-07-12,1205,PT5A,8,8,bad_exchange,no,0,15,,,0,0\r\n"
      "7,20,CW,14025,2025-07-12,1206,W1CC,8,8,not_in_log,no,1,,,,0,1\r\n"
      "8,20,CW,14025,2025-07-12,1207,N1ZZ,8,8,zero_points,no,0,,,,0,0\r\n"
      "9,20,CW,14025,2025-07-12,1208,W1BB,8,8,valid,yes,0,,K1AB,5,1,0\r\n"
      "10,15,CW,21025,2025-07-13,0030,DL/W1AA,8,\"\"\"8\"\"\",bad_call,no,1,K,,,0,1\r\n");
  EXPECT_TRUE(dir.Has("verdicts/W1AA.csv"));
  EXPECT_TRUE(dir.Has("verdicts/W1BB.csv"));
}

// W1CC logged K1AA busted two ways at 12:10: the QSO stands, shown with
// the entry that credited it.
TEST_F(VerdictFileTest, ACreditedQSOIsValidWithTheEntryThatCreditedIt) {
  Put("W1CC", "8", {"14025 CW 2025-07-12 1200 DL1AA 599 8", "14025 CW 2025-07-12 1210 K1AXZ 599 8"});
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_NE(dir.Get("verdicts/K1AA.csv")
                .find("\r\n7,20,CW,14025,2025-07-12,1206,W1CC,8,8,valid,yes,0,,K1AXZ,10,1,0\r\n"),
            std::string::npos)
      << dir.Get("verdicts/K1AA.csv");
}

// The sums of the last two columns, points and penalty_points, of a table
// whose fields hold no commas.
std::pair<int, int> PointSums(const std::string& table) {
  std::pair<int, int> sums;
  size_t at = table.find("\r\n") + 2;  // past the header
  while (at < table.size()) {
    const size_t end = table.find("\r\n", at);
    const std::string row = table.substr(at, end - at);
    const size_t last = row.rfind(','), before = row.rfind(',', last - 1);
    sums.first += std::stoi(row.substr(before + 1, last - before - 1));
    sums.second += std::stoi(row.substr(last + 1));
    at = end + 2;
  }
  return sums;
}

// A busted call of 5 points and a not-in-log of 1 cost their points again:
// the points less the penalty points are the report's TOTAL QSO points.
TEST_F(VerdictFileTest, ThePointsLessThePenaltyPointsAreTheReportsTotal) {
  AddBadCallPair(program.reference.bad_calls, "DL1AX", "DL1AA");
  Put("K1AA", "8",
      {"7025 CW 2025-07-12 1200 DL1AA 599 28",     // valid, 5 points
       "7025 CW 2025-07-12 1201 DL1AX 599 28",     // busted, 5 points lost twice
       "14250 SSB 2025-07-12 1202 PT5A 59 15",     // valid, 5 points
       "14025 CW 2025-07-12 1203 W1CC 599 8"});    // not in W1CC's log
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  const std::string table = dir.Get("verdicts/K1AA.csv");
  EXPECT_NE(table.find(",DL1AX,8,28,bad_call,no,1,DL1AA,,,0,5\r\n"), std::string::npos) << table;
  const auto [points, penalty_points] = PointSums(table);
  EXPECT_EQ(points, 10);
  EXPECT_EQ(penalty_points, 6);
  const std::string report = dir.Get("rpt/K1AA.RPT");
  const size_t total = report.find("\r\n  TOTAL ");
  ASSERT_NE(total, std::string::npos) << report;
  const std::string row = report.substr(total + 2, report.find("\r\n", total + 2) - total - 2);
  EXPECT_EQ(std::stoi(row.substr(row.find_last_of(' ') + 1)), points - penalty_points) << row;
}

TEST_F(VerdictFileTest, AUniqueCountedAsADupeIsStillAUnique) {
  program.settings.score_mode = ScoreMode::kDoNotCountUniques;
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_NE(dir.Get("verdicts/K1AA.csv")
                .find("\r\n4,20,CW,14025,2025-07-12,1203,ZZ9ZZ,8,8,unique,no,0,,,,0,0\r\n"),
            std::string::npos);
}

TEST_F(VerdictFileTest, OneLogAndTeamLogsGetTheirTablesToo) {
  EXPECT_EQ(Run(CheckOneLog, "w1bb/p\r\r"), -1);
  EXPECT_EQ(dir.Get("verdicts/W1BB.csv"),
            VerdictHeaderRow() + "1,20,CW,14025,2025-07-12,1205,K1AB,8,8,unique,yes,0,,,,1,0\r\n");
  EXPECT_FALSE(dir.Has("verdicts/K1AA.csv"));
  Put("PT5A", "15", {"14025 CW 2025-07-12 1200 K1AA 599 8"});
  EXPECT_EQ(Run(CheckTeamLogs, "A"), -1);
  EXPECT_TRUE(dir.Has("verdicts/PT5A.csv"));
  EXPECT_FALSE(dir.Has("verdicts/K1AA.csv"));
}

// A log converted again loses its report and its table, both made from the
// old binary log.
TEST_F(VerdictFileTest, ConvertingALogAgainDeletesItsTable) {
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  ASSERT_TRUE(dir.Has("verdicts/K1AA.csv"));
  EXPECT_TRUE(ConvertCabrilloLog(program, "K1AA"));
  EXPECT_FALSE(dir.Has("rpt/K1AA.RPT"));
  EXPECT_FALSE(dir.Has("verdicts/K1AA.csv"));
  EXPECT_TRUE(dir.Has("verdicts/W1AA.csv"));
}

// The same contest checked without verdicts\: the very same files, but for
// the tables and the clock estimate, and no verdicts directory.
TEST_F(VerdictFileTest, WithoutTheDirectoryNothingElseChanges) {
  struct WithoutVerdicts : VerdictFileTest {
    WithoutVerdicts() : VerdictFileTest(false) {}
    void TestBody() override {}
  } plain;
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_EQ(plain.Run(CheckAllLogs, "A"), -1);
  std::map<std::string, std::string> with = Files(), without = plain.Files();
  EXPECT_FALSE(std::filesystem::exists(plain.dir.path() / "verdicts"));
  int added = 0;
  for (auto it = with.begin(); it != with.end();) {
    if (!it->first.starts_with("verdicts/")) {
      ++it;
      continue;
    }
    ++added;
    it = with.erase(it);
  }
  EXPECT_EQ(added, 5);
  EXPECT_EQ(with, without);
  EXPECT_EQ(plain.vc.Transcript(), vc.Transcript());
}

}  // namespace
}  // namespace zelk
