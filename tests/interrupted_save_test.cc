// The program killed (SIGKILL) at every change it makes to the disk during
// K, G, D, A and Y on a generated contest: after each kill every file is whole,
// as it was before the command or as the command leaves it; no log is missing
// from logs/; ZELKLOG.DAT holds whole lines; and running the command again
// cleans up the temporaries the kill left and ends as an uninterrupted run.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;  // relative path -> bytes

Files Snapshot(const TestDirectory& scratch, const std::string& name) {
  return FilesBelow(scratch.path() / name);
}

// A copy that keeps the files' time stamps, which decide what is current.
void Copy(const TestDirectory& scratch, const std::string& from, const std::string& to) {
  fs::remove_all(scratch.path() / to);
  const std::string command = "cp -a '" + (scratch.path() / from).string() + "' '" +
                              (scratch.path() / to).string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

bool IsTemporary(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  return name.starts_with('.') && name.ends_with(".new");
}

bool ProblemFileIsWhole(const std::string& before, const std::string& after,
                        const std::string& killed) {
  if (killed == before) return true;
  if (!after.starts_with(killed)) return false;  // a part of what the command writes
  if (after.starts_with(before) && !killed.starts_with(before)) return false;
  return killed.empty() || killed.ends_with("\r\n");
}

// Every file after a kill is as it was before the command or as the command
// leaves it (absent only where one of those lacks it), or as its first pass
// leaves it (`first_pass`: A's reports before it checks logs again); logs
// never go missing.
void ExpectWhole(const Files& before, const Files& after, const Files& killed,
                 const std::string& where, const Files& first_pass = {}) {
  std::map<std::string, int> paths;
  for (const Files* files : {&before, &after, &killed})
    for (const auto& [path, bytes] : *files) ++paths[path];
  for (const auto& [path, count] : paths) {
    auto b = before.find(path), a = after.find(path), k = killed.find(path);
    if (IsTemporary(path)) continue;
    if (path == "ZELKLOG.DAT") {
      EXPECT_TRUE(ProblemFileIsWhole(b == before.end() ? "" : b->second,
                                     a == after.end() ? "" : a->second,
                                     k == killed.end() ? "" : k->second))
          << where << ": " << path;
      continue;
    }
    if (k == killed.end()) {
      EXPECT_FALSE(path.starts_with("logs/") && b != before.end()) << where << ": " << path;
      EXPECT_TRUE(b == before.end() || a == after.end()) << where << ": " << path;
    } else {
      const auto f = first_pass.find(path);
      EXPECT_TRUE((b != before.end() && k->second == b->second) ||
                  (a != after.end() && k->second == a->second) ||
                  (f != first_pass.end() && k->second == f->second))
          << where << ": " << path << " is neither old nor new";
    }
  }
}

// The paths whose bytes differ between two snapshots (or that one lacks),
// ZELKLOG.DAT left out when `problem_file` is false.
std::string Differences(const Files& a, const Files& b, bool problem_file = true) {
  std::map<std::string, int> paths;
  for (const Files* files : {&a, &b})
    for (const auto& [path, bytes] : *files) ++paths[path];
  std::string differing;
  for (const auto& [path, count] : paths) {
    if (!problem_file && path == "ZELKLOG.DAT") continue;
    auto x = a.find(path), y = b.find(path);
    if (x == a.end() || y == b.end() || x->second != y->second) differing += " " + path;
  }
  return differing;
}

TEST(InterruptedSave, EveryFileStaysWholeWhereverTheProgramIsKilled) {
  TestDirectory scratch;
  const std::string generate = std::string(ZELKSIM_BINARY) + " --seed 3 --logs 12 --qsos 30 '" +
                               (scratch.path() / "state").string() + "' >/dev/null";
  ASSERT_EQ(std::system(generate.c_str()), 0);
  // Each command with its answers, then keys for its closing wait and X.
  const std::pair<const char*, const char*> steps[] = {
      {"K", " KY"}, {"G", " GY2\n"}, {"D", " DY"}, {"A", " AA"}, {"Y", " YY"}};
  constexpr int kMostChanges = 400;
  for (const auto& [command, answers] : steps) {
    const std::string keys = std::string(answers) + "XXXX";
    Copy(scratch, "state", "before");
    const Files before = Snapshot(scratch, "before");
    ASSERT_EQ(RunZelkcheck(scratch.path() / "state", keys).status, 0) << command;
    const Files after = Snapshot(scratch, "state");
    // A killed A that saved the bad calls it learned checks again with them:
    // its second run is what a run of A after a whole A gives.
    Copy(scratch, "state", "again");
    ASSERT_EQ(RunZelkcheck(scratch.path() / "again", keys).status, 0) << command;
    const Files again = Snapshot(scratch, "again");
    // What A writes before it checks logs again: its single pass.
    Files first_pass;
    if (std::string(command) == "A") {
      Copy(scratch, "before", "single");
      std::ofstream(scratch.path() / "single" / "RULES.DAT") << "recheck = no\r\n";
      ASSERT_EQ(RunZelkcheck(scratch.path() / "single", keys).status, 0);
      first_pass = Snapshot(scratch, "single");
      first_pass.erase("RULES.DAT");
    }
    bool finished = false;
    int changes = 1;
    for (; !finished && changes <= kMostChanges; ++changes) {
      const std::string where = std::string(command) + " killed after change " +
                                std::to_string(changes);
      Copy(scratch, "before", "trial");
      const ProgramRun run = RunZelkcheck(scratch.path() / "trial", keys, {},
                                          {{"ZELKCHECK_KILL_AFTER_CHANGES",
                                            std::to_string(changes)}});
      if (run.signal == 0) {
        // The command made fewer changes: it ran to its end as before.
        EXPECT_EQ(run.status, 0) << where;
        EXPECT_EQ(Differences(Snapshot(scratch, "trial"), after), "") << where;
        finished = true;
        break;
      }
      ASSERT_EQ(run.signal, SIGKILL) << where;
      ExpectWhole(before, after, Snapshot(scratch, "trial"), where, first_pass);
      // Run again, the command cleans up after the kill and ends as an
      // uninterrupted run, or as a second one (G may also decide its
      // batches in another order).
      ASSERT_EQ(RunZelkcheck(scratch.path() / "trial", keys).status, 0) << where;
      const Files resumed = Snapshot(scratch, "trial");
      for (const auto& [path, bytes] : resumed)
        EXPECT_FALSE(IsTemporary(path)) << where << ": " << path << " left behind";
      if (std::string(command) != "G") {
        const std::string differences = Differences(resumed, after, false);
        EXPECT_TRUE(differences.empty() || Differences(resumed, again, false).empty())
            << where << ":" << differences;
      }
    }
    EXPECT_TRUE(finished) << command << " made more than " << kMostChanges << " changes";
    RecordProperty(std::string(command) + "_kill_points", changes - 1);
    EXPECT_GT(changes, 1) << command << " changed nothing";
  }
}

}  // namespace
}  // namespace zelk
