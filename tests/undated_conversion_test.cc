// A DATEFILE that dates no day, through the built program: every command
// that would convert a log refuses as K does, and no file changes; nothing
// is converted with every QSO on one day.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

const char* const kUndated = "2025-07-12 = x\r\n2025-07-13 =\r\n";
const char* const kRefusal =
    "\nDATEFILE gives no day number: no QSO of a log could be dated\n\n"
    "Press any key to continue...\n";

// The small contest with a team station working on both days.
void PutContest(TestDirectory& scratch, const fs::path& contest) {
  fs::copy(fs::path(ZELK_SOURCE_DIR) / "src/commands/testdata/contest", contest,
           fs::copy_options::recursive);
  scratch.Put("contest/logs/PT5A.log",
              "START-OF-LOG: 3.0\r\nCALLSIGN: PT5A\r\n"
              "QSO: 14025 CW 2025-07-12 1300 PT5A 599 13 K1AA 599 8\r\n"
              "QSO: 14025 CW 2025-07-13 0100 PT5A 599 13 DL1BB 599 28\r\n"
              "QSO: 14025 CW 2025-07-13 0200 PT5A 599 13 W9QQQ 599 8\r\nEND-OF-LOG:\r\n");
}

// Runs `keys`; the program must come back to the menu after the refusal,
// having changed no file.
void ExpectRefused(const fs::path& contest, const char* what, const std::string& keys) {
  const auto before = FilesBelow(contest);
  const ProgramRun run = RunZelkcheck(contest, keys);
  EXPECT_EQ(run.status, 0) << what << ": " << run.errors;
  EXPECT_NE(run.output.find(kRefusal), std::string::npos) << what << "\n" << run.output;
  EXPECT_EQ(FilesBelow(contest), before) << what << ": a file changed";
}

// No binary log yet: A converts nothing and writes no report.
TEST(UndatedConversionTest, AWithoutBinaryLogsRefusesAsKDoes) {
  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  PutContest(scratch, contest);
  scratch.Put("contest/DATEFILE", kUndated);
  ExpectRefused(contest, "A", " AA X");
  ExpectRefused(contest, "K", " K X");
  for (const char* made : {"bwr/K1AA.BWR", "bwr/PT5A.BWR", "rpt/K1AA.RPT", "ZELKLOG.DAT"})
    EXPECT_FALSE(fs::exists(contest / made)) << made;
}

// Binary logs and reports made with the dates, the logs changed since and
// the dates lost: each command that loads a log would convert it again.
TEST(UndatedConversionTest, EveryCommandThatConvertsRefuses) {
  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  PutContest(scratch, contest);
  const ProgramRun made = RunZelkcheck(contest, " KY DY AAX");
  ASSERT_EQ(made.status, 0) << made.errors;
  ASSERT_TRUE(fs::exists(contest / "rpt/PT5A.RPT"));
  for (const auto& entry : fs::directory_iterator(contest / "logs"))
    fs::last_write_time(entry.path(), fs::last_write_time(entry.path()) + std::chrono::hours(1));
  scratch.Put("contest/DATEFILE", kUndated);
  const struct {
    const char* what;
    std::string keys;
  } commands[] = {
      {"A", " AA X"},
      {"W", " WA X"},
      {"R", " RK1AA\r X"},
      {"G", " GY2\r X"},
      {"Q", " QK1AA\r X"},
      {"utility B", " UBK1AA\r XX"},
      {"utility D", " UDYON1\r1\rU.TXT\r XX"},
      {"utility M", " UMYO1\rC.TXT\r XX"},
      {"utility Q", " UQYN XX"},
  };
  for (const auto& command : commands)
    ExpectRefused(contest, command.what, command.keys);
}

}  // namespace
}  // namespace zelk
