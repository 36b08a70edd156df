// The report commands on several threads against the same on one: every
// file and every screen line the same, on a generated contest in which one
// log is out of date (converted again in its turn) and one binary log is
// missing, so that work made ahead on the wrong data would show.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// The screen with the contest's own directory (named in the CTY.DAT line)
// taken out.
std::string Screen(std::string output, const fs::path& dir) {
  const std::string name = dir.string();
  for (size_t at; (at = output.find(name)) != std::string::npos;) output.erase(at, name.size());
  return output;
}

std::string Whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A generated contest with a verdicts subdirectory, converted, its
// database generated and added to from the small logs (K, G and D).
void MakeContest(const fs::path& contest, const std::string& options) {
  const std::string make =
      std::string(ZELKSIM_BINARY) + " " + options + " '" + contest.string() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  fs::create_directory(contest / "verdicts");
  for (const char* keys : {" KYXXXX", " GY2\nXXXX", " DYXXXX"})
    ASSERT_EQ(RunZelkcheck(contest, keys).status, 0) << keys;
}

TEST(ParallelChecksTest, ReportCommandsGiveTheSameOnOneThreadAndOnSeveral) {
  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  ASSERT_NO_FATAL_FAILURE(MakeContest(contest, "--seed 3 --logs 150 --qsos 120"));
  // A log edited after its conversion (its first QSO taken out, so that
  // every later QSO moves up one place), and a binary log gone.
  std::vector<fs::path> logs;
  for (const auto& entry : fs::directory_iterator(contest / "logs")) logs.push_back(entry.path());
  std::sort(logs.begin(), logs.end());
  ASSERT_GE(logs.size(), 2u);
  {
    std::string log = Whole(logs[0]);
    const size_t first = log.find("QSO:");
    ASSERT_NE(first, std::string::npos);
    log.erase(first, log.find('\n', first) + 1 - first);
    std::ofstream(logs[0], std::ios::binary) << log;
  }
  fs::last_write_time(logs[0], fs::file_time_type::clock::now() + std::chrono::hours(1));
  fs::remove(contest / "bwr" / (logs[1].stem().string() + ".bwr"));

  // A (all logs), A again for the logs without a current report, W, and A
  // once more, with every log current. Each clock estimate is compared: the
  // first one's logs were converted during the batch, the last one's were
  // all read as the batch started.
  const char* kRuns[] = {" AAXXXX", " AWXXXX", " WAXXXX", " AAXXXX"};
  std::map<std::string, std::map<std::string, std::string>> trees;
  std::map<std::string, std::string> screens;
  for (const char* threads : {"1", "3"}) {
    const fs::path copy = scratch.path() / (std::string("threads-") + threads);
    fs::copy(contest, copy, fs::copy_options::recursive);
    std::string screen;
    for (const char* keys : kRuns) {
      const ProgramRun run = RunZelkcheck(copy, keys, {}, {{"ZELKCHECK_THREADS", threads}});
      EXPECT_EQ(run.status, 0) << threads << keys;
      screen += Screen(run.output, copy) + Whole(copy / "verdicts" / "CLOCKS.csv");
    }
    trees[threads] = FilesBelow(copy);
    screens[threads] = screen;
  }
  EXPECT_EQ(screens["1"], screens["3"]);
  ASSERT_EQ(trees["1"].size(), trees["3"].size());
  for (const auto& [name, text] : trees["1"]) EXPECT_TRUE(trees["3"][name] == text) << name;
  // The reports are there, the out-of-date log's among them.
  EXPECT_TRUE(trees["3"].contains("rpt/" + logs[0].stem().string() + ".RPT"));
}

// A verdict table that cannot be written ends the batch with the failure
// naming it. Its report and every later one stay unwritten, and the files
// are the same on one thread and on several.
TEST(ParallelChecksTest, AFailedTableEndsTheBatchWithTheSameFilesOnOneThreadAndOnSeveral) {
  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  ASSERT_NO_FATAL_FAILURE(MakeContest(contest, "--seed 5 --logs 40 --qsos 60"));
  ASSERT_EQ(RunZelkcheck(contest, " AAXXXX").status, 0);
  std::vector<std::string> tables;
  for (const auto& entry : fs::directory_iterator(contest / "verdicts"))
    if (entry.path().filename() != "CLOCKS.csv") tables.push_back(entry.path().filename());
  ASSERT_GE(tables.size(), 20u);
  fs::remove_all(contest / "verdicts");
  fs::remove_all(contest / "rpt");
  fs::create_directory(contest / "rpt");
  // A directory where one table would go: no file can take its name.
  std::sort(tables.begin(), tables.end());
  const std::string blocked = tables[tables.size() / 2];
  fs::create_directories(contest / "verdicts" / blocked);

  std::map<std::string, std::map<std::string, std::string>> trees;
  for (const char* threads : {"1", "3"}) {
    const fs::path copy = scratch.path() / (std::string("threads-") + threads);
    fs::copy(contest, copy, fs::copy_options::recursive);
    const ProgramRun run = RunZelkcheck(copy, " AAXXXX", {}, {{"ZELKCHECK_THREADS", threads}});
    EXPECT_EQ(run.status, 2) << threads;
    EXPECT_NE(run.errors.find(blocked), std::string::npos) << threads << ": " << run.errors;
    trees[threads] = FilesBelow(copy);
  }
  const std::string report = "rpt/" + blocked.substr(0, blocked.size() - 4) + ".RPT";
  EXPECT_FALSE(trees["3"].contains(report)) << report;
  size_t reports = 0;
  for (const auto& [name, text] : trees["3"]) reports += name.starts_with("rpt/");
  EXPECT_GT(reports, 0u);
  EXPECT_LT(reports, tables.size() - 1);
  ASSERT_EQ(trees["1"].size(), trees["3"].size());
  for (const auto& [name, text] : trees["1"]) EXPECT_TRUE(trees["3"][name] == text) << name;
}

}  // namespace
}  // namespace zelk
