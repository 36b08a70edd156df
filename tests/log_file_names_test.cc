// Logs whose file names name no station, through the built program: a name
// without a root call ("g.log", as the simulator once wrote it) and a second
// spelling of a log's name ("dup.LOG" beside "DUP.log") are named in
// ZELKLOG.DAT by K, never converted, never added to the database, never
// given a report, so every station is counted once and C makes its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

TEST(LogFileNamesTest, ANameWithoutACallAndASecondSpellingAreNoStations) {
  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  fs::copy(fs::path(ZELK_SOURCE_DIR) / "src/commands/testdata/contest", contest,
           fs::copy_options::recursive);
  scratch.Put("contest/logs/g.log",
              "START-OF-LOG: 3.0\r\nCALLSIGN: FT/g/BG9DSG\r\n"
              "QSO: 14025 CW 2025-07-12 1300 FT/g/BG9DSG 599 53 K1AA 599 8\r\n");
  const std::string qso = "QSO: 14025 CW 2025-07-12 1300 DUP 599 8 K1AA 599 8\r\n";
  scratch.Put("contest/logs/DUP.log", "START-OF-LOG: 3.0\r\nCALLSIGN: DUP\r\n" + qso);
  scratch.Put("contest/logs/dup.LOG",
              "START-OF-LOG: 3.0\r\nCALLSIGN: DUP\r\n" + qso +
                  "QSO: 14025 CW 2025-07-12 1310 DUP 599 8 DL1BB 599 28\r\n");
  // K, D, A, C; R and Q asked for G.
  const ProgramRun run = RunZelkcheck(contest, " KY DY AACYA RG\r\r QG\r\rX");
  ASSERT_EQ(run.status, 0) << run.errors << run.output;
  const std::string problems = scratch.Get("contest/ZELKLOG.DAT");
  EXPECT_NE(problems.find("Converting file DUP.log to binary file.\r\n"
                          "dup.LOG skipped: a second log of DUP.log\r\n"
                          "g.log skipped: its name is no call sign\r\n"
                          "Converting file JA1CC.log to binary file.\r\n"),
            std::string::npos)
      << problems;
  EXPECT_EQ(problems.find("Converting file G.log"), std::string::npos);
  EXPECT_FALSE(fs::exists(contest / "bwr/G.BWR"));
  // DUP.log is the log: one QSO, not three.
  EXPECT_NE(scratch.Get("contest/rpt/DUP.RPT").find("\r\nThere were 1 calls found.\r\n"), std::string::npos);
  // D added DUP alone, and no empty call.
  const std::string database = scratch.Get("contest/ZELK.DBA");
  EXPECT_NE(database.find("\r\nDUP -1 8 \r\n"), std::string::npos);
  EXPECT_EQ(database.find("\r\n "), std::string::npos) << database;
  EXPECT_NE(run.output.find("There were 1 entries added to the database."), std::string::npos);
  // Five stations: five reports.
  EXPECT_NE(run.output.find("5 reports written to rpt, 0 logs already current"),
            std::string::npos);
  EXPECT_EQ(run.output.find(" is not in the database."), std::string::npos);
  EXPECT_FALSE(fs::exists(contest / "rpt/G.RPT"));
  EXPECT_EQ(run.output.find("NOT FOUND IN DATABASE"), std::string::npos);
  EXPECT_NE(scratch.Get("contest/SCORES.TXT").find("\r\nDUP "), std::string::npos);
  EXPECT_EQ(run.output.find("No log found for !!"), std::string::npos);
  EXPECT_NE(run.output.find("No log found for G!!"), std::string::npos);
}

}  // namespace
}  // namespace zelk
