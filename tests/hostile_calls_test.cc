// Hostile call signs, in logs and typed at the call prompts, through the
// built program: a call that is a pattern, holds a separator or a dot part,
// is very long or holds control characters never makes the program create,
// read or delete a file outside its directories, never names a file of
// another station, and never stops a batch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/test_directory.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kHostileCalls = {
    "9A8?", "*", "../x", "A/B\\C", "\\9A8M", ".\\DA0HQ", "./K1AA", "..", ".", "logs/K1AA",
    "/etc/passwd", ".hidden", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "K1\x01" "AA", "DL\x1f" "1BB"};

// Every entry below `dir` but `skip`, with its bytes ("/" for a directory).
std::map<std::string, std::string> Snapshot(const TestDirectory& scratch, const fs::path& dir,
                                            const fs::path& skip = {}) {
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->path() == skip) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string path = fs::relative(it->path(), scratch.path()).string();
    entries[path] = it->is_directory() ? "/" : scratch.Get(path);
  }
  return entries;
}

// A name that a hostile call would give a file: one holding a pattern
// character or a backslash (a slash cannot stand in a name). Control
// characters may: a call holding one names its own files.
bool NameIsHostile(const std::string& path) {
  return fs::path(path).filename().string().find_first_of("?*\\") != std::string::npos;
}

class HostileCallsTest : public ::testing::Test {
 protected:
  HostileCallsTest() {
    const fs::path fixture = fs::path(ZELK_SOURCE_DIR) / "src/commands/testdata/contest";
    fs::copy(fixture, contest, fs::copy_options::recursive);
    // What a call leaving the working directory would reach.
    for (const char* name : {"x", "x.log", "x.BWR", "x.BRC", "x.TXT", "x.cty", "x.RPT"})
      scratch.Put(name, "outside");
    // Files in logs/ whose names are patterns: for the program no such log exists.
    scratch.Put("contest/logs/*.log", "");
    scratch.Put("contest/logs/9A8?.log", "QSO: 14025 CW 2025-07-12 1200 9A8? 599 15 K1AA 599 8\n");
    std::string log = "START-OF-LOG: 3.0\r\nCALLSIGN: W1HOST\r\n";
    int minute = 0;
    for (const std::string& call : kHostileCalls) {
      log += "QSO: 14025 CW 2025-07-12 12" + std::string(minute < 10 ? "0" : "") +
             std::to_string(minute) + " W1HOST 599 8 " + call + " 599 8\r\n";
      ++minute;
    }
    log += "QSO: 14025 CW 2025-07-12 1230 W1HOST 599 8 K1AA 599 8\r\nEND-OF-LOG:\r\n";
    scratch.Put("contest/logs/W1HOST.log", log);
    outside_before = Snapshot(scratch, scratch.path(), contest);
    inside_before = Snapshot(scratch, contest);
  }

  // Runs the keys; the program must end at the menus with status 0, having
  // touched nothing outside and named nothing after a hostile call.
  void Run(const std::string& what, const std::string& keys) {
    const ProgramRun run = RunZelkcheck(contest, keys);
    EXPECT_EQ(run.status, 0) << what << ": " << run.errors;
    EXPECT_EQ(Snapshot(scratch, scratch.path(), contest), outside_before) << what;
    for (const auto& [path, bytes] : Snapshot(scratch, contest)) {
      auto before = inside_before.find(path);
      if (before != inside_before.end()) {
        // Only the program's own files may change; the hostile ones stay.
        if (NameIsHostile(path)) {
          EXPECT_EQ(bytes, before->second) << what << ": " << path;
        }
        continue;
      }
      EXPECT_NE(bytes, "/") << what << ": directory " << path << " made";
      EXPECT_FALSE(NameIsHostile(path)) << what << ": " << path << " made";
    }
  }

  // Each call typed at a line prompt, followed by `after`.
  static std::string Typed(const std::string& before, const std::string& after) {
    std::string keys;
    for (const std::string& call : kHostileCalls) keys += before + call + "\r" + after;
    return keys;
  }

  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  std::map<std::string, std::string> outside_before, inside_before;
};

TEST_F(HostileCallsTest, NeverLeaveTheDirectoriesNorStopABatch) {
  Run("K", " KY X");
  Run("G", " GY2\r X");
  Run("D", " DY X");
  Run("A", " AAX");
  for (const char* call : {"K1AA", "DL1BB", "JA1CC", "DA0HQ", "W1HOST"}) {
    const std::string report = scratch.Get("contest/rpt/" + std::string(call) + ".RPT");
    EXPECT_NE(report.find("\r\n      Valid QSOs = "), std::string::npos) << call << " report";
  }
  Run("R", " R" + Typed("", "") + "\rX");
  Run("utility B", " U" + Typed("B", " ") + "XX");
  Run("utility W", " U" + Typed("W1", " ") + Typed("W2", " ") + "XX");
  Run("utility E", " U" + Typed("E", " ") + "XX");
  Run("utility Q", " UQYN XX");
  Run("Y", " YYX");
}

}  // namespace
}  // namespace zelk
