// Commands C and P on the hand-built contest after command A, their files
// compared byte for byte with ones written by hand from the expected
// reports, and their stops.
#include <algorithm>

#include "commands/reports/hand_contest_test_fixture.h"
#include "commands/results/result_commands.h"
#include "database/call_database.h"
#include "report/qso_points_report.h"
#include "report/score_record.h"

namespace zelk {
namespace {

struct ScoreCollectionTest : HandContestFixture {
  ScoreCollectionTest() { CheckAll(ScoreMode::kCountUniques); }
};

TEST_F(ScoreCollectionTest, CollectScoresWritesOneLinePerReportByFinalScore) {
  EXPECT_EQ(Run(CollectScores, "YA "), -1);
  EXPECT_EQ(dir.Get("SCORES.TXT"), Expected("CountUniques", "SCORES.TXT"));
  EXPECT_TRUE(Shows("COLLECT SCORE INFORMATION INTO SCORES.TXT"));
  EXPECT_TRUE(Shows("Do (A)ll logs or just (Z)ELK ones? A\n"
                    "-\n\\\n|\n/\n"
                    "Sorting results by score.\n"
                    "Results saved to SCORES.TXT\n"
                    "4 rows written to SCORES.TXT\n\nPress any key to continue..."))
      << vc.Transcript();
  EXPECT_EQ(vc.KeysLeft(), 0u);
  // As many rows as the file has after its header.
  const std::string scores = dir.Get("SCORES.TXT");
  EXPECT_EQ(std::count(scores.begin(), scores.end(), '\n'), 5);
  EXPECT_EQ(program.last_outcome, "4 rows written to SCORES.TXT");
}

TEST_F(ScoreCollectionTest, EscapeOrNoWritesNothing) {
  for (const char* keys : {"N", "\x1b", "Y\x1b"}) {
    EXPECT_EQ(Run(CollectScores, keys), -1) << keys;
    EXPECT_EQ(Run(QSOPointsByModeReport, keys), -1) << keys;
  }
  EXPECT_FALSE(dir.Has("SCORES.TXT"));
  EXPECT_FALSE(dir.Has("QSOPTSUM.TXT"));
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

// Without rpt\ there is no report to read: the tables of an earlier run stay.
TEST_F(ScoreCollectionTest, WithoutTheReportDirectoryTheTablesStayAsTheyWere) {
  dir.Put("SCORES.TXT", "old scores\r\n");
  dir.Put("QSOPTSUM.TXT", "old points\r\n");
  std::filesystem::rename(dir.path() / "rpt", dir.path() / "rpt.old");
  for (void (*command)(Session&) : {CollectScores, QSOPointsByModeReport}) {
    EXPECT_EQ(Run(command, " "), -1);
    EXPECT_TRUE(Shows("The subdirectory rpt is missing: this command needs it")) << vc.Transcript();
  }
  EXPECT_EQ(dir.Get("SCORES.TXT"), "old scores\r\n");
  EXPECT_EQ(dir.Get("QSOPTSUM.TXT"), "old points\r\n");
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(ScoreCollectionTest, TeamChoiceTakesOnlyTheTeamStationsReports) {
  dir.Put("rpt/PT5A.RPT", dir.Get("rpt/JA1CC.RPT"));  // a team station's call
  dir.Put("rpt/PW5B.RPT", "    TITLE DL1BB/P\r\n   CW QSO Points = 7 100.0%\r\n");
  EXPECT_EQ(Run(CollectScores, "YZ "), -1);
  // The call comes from the title line; the file name only chooses.
  const std::string scores = dir.Get("SCORES.TXT");
  EXPECT_NE(scores.find("\r\nJA1CC    "), std::string::npos) << scores;
  EXPECT_NE(scores.find("\r\nDL1BB/P         0"), std::string::npos) << scores;
  EXPECT_EQ(std::count(scores.begin(), scores.end(), '\n'), 3);
  EXPECT_EQ(Run(QSOPointsByModeReport, "YZ "), -1);
  const std::string points = dir.Get("QSOPTSUM.TXT");
  EXPECT_NE(points.find("\r\n      PT5A              23"), std::string::npos) << points;
  EXPECT_NE(points.find("\r\n      PW5B               7                 7 100.0%"),
            std::string::npos)
      << points;
  EXPECT_EQ(std::count(points.begin(), points.end(), '\n'), 4);
}

TEST_F(ScoreCollectionTest, AReportOfAStationOutsideTheDatabaseEndsTheProgram) {
  dir.Put("rpt/AA1AA.RPT", "   SOME TITLE AA1AA/P\r\n     Final score = 5\r\n");
  dir.Put("SCORES.TXT", "old\r\n");
  EXPECT_EQ(Run(CollectScores, "YA"), kExitStopped);
  EXPECT_TRUE(Shows("-AA1AA NOT FOUND IN DATABASE FILE!!  Please add it.\nAA1AA.RPT\n"))
      << vc.Transcript();
  EXPECT_EQ(dir.Get("SCORES.TXT"), "old\r\n");
}

TEST_F(ScoreCollectionTest, QSOPointsByModeReportIsTheSameWhenRunTwice) {
  EXPECT_EQ(Run(QSOPointsByModeReport, "YA "), -1);
  EXPECT_EQ(dir.Get("QSOPTSUM.TXT"), Expected("CountUniques", "QSOPTSUM.TXT"));
  EXPECT_TRUE(Shows("PERCENTAGE QSO POINTS BY MODE REPORT"));
  EXPECT_TRUE(Shows("Do (A)ll logs or just (Z)ELK ones? A\n"
                    "-\n\\\n|\n/\nReport saved to file QSOPTSUM.TXT\n"
                    "4 rows written to QSOPTSUM.TXT\n\n"
                    "Press any key to continue..."))
      << vc.Transcript();
  // The two header lines, then a row for each report.
  const std::string points = dir.Get("QSOPTSUM.TXT");
  EXPECT_EQ(std::count(points.begin(), points.end(), '\n'), 6);
  EXPECT_EQ(Run(QSOPointsByModeReport, "YA "), -1);
  EXPECT_EQ(dir.Get("QSOPTSUM.TXT"), Expected("CountUniques", "QSOPTSUM.TXT"));
}

// Small reports, as many as a contest of 10,000 logs has, each of a station
// the database knows.
struct ManyReportsTest : ReportFixture {
  ManyReportsTest() {
    ConsoleNotices notices{vc};
    AddDatabaseEntry(notices, program.reference.countries, program.reference.database, "K1AA", -1, 8, "", 0);
  }
  void PutReports(size_t count) {
    for (size_t i = 0; i < count; ++i)
      dir.Put("rpt/R" + std::to_string(i) + ".RPT",
              "TITLE K1AA\r\n     Final score = " + std::to_string(i) +
                  "\r\n   CW QSO Points = 1\r\n");
  }
};

// No fixed number of reports stops C or P: a contest of more than 10,000
// logs is collected whole.
TEST_F(ManyReportsTest, CollectScoresTakesEveryReport) {
  PutReports(10001);
  EXPECT_EQ(Run(CollectScores, "YA "), -1);
  const std::string scores = dir.Get("SCORES.TXT");
  EXPECT_EQ(std::count(scores.begin(), scores.end(), '\n'), 10002);
  EXPECT_NE(scores.find("\r\nK1AA            0    0    0    0    0    0    0    0    0    0"
                        "    0    0      0  0/0   0/0   0/0   0/0   0/0   0/0      0      0"
                        "    10000   0.0\r\n"),
            std::string::npos);
}

TEST_F(ManyReportsTest, QSOPointsByModeReportTakesEveryReport) {
  PutReports(10001);
  EXPECT_EQ(Run(QSOPointsByModeReport, "YA "), -1);
  const std::string points = dir.Get("QSOPTSUM.TXT");
  EXPECT_EQ(std::count(points.begin(), points.end(), '\n'), 10003);
}

}  // namespace
}  // namespace zelk
