// Broken set-ups as a new user makes them, run through the built program with
// keys piped in: what start-up says, which commands refuse, and that nothing
// in the working directory changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "platform/test_directory.h"
#include "reference/country_file_search.h"
#include "reference/country_file_test_fixture.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Every entry below the directory: its contents (directories as "/") and
// modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& dir) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> entries;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    std::string bytes = "/";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      bytes = text.str();
    }
    entries[fs::relative(entry.path(), dir).string()] = {bytes, entry.last_write_time()};
  }
  return entries;
}

// A sound contest: a country file of 100 countries, two contest days, the
// side lists (empty) and one log.
void PutSoundContest(TestDirectory& dir) {
  dir.Put("CTY.DAT", CountryFileOf(100));
  dir.Put("DATEFILE", "2025-07-12 = 0\r\n2025-07-13 = 1\r\n");
  for (const char* name : {"BADCALLS.DAT", "ZELK.DBA", "ZEROPT.DAT"}) dir.Put(name, "");
  dir.Put("logs/K1ABC.log",
          "START-OF-LOG: 3.0\r\nCALLSIGN: K1ABC\r\n"
          "QSO: 14000 CW 2025-07-12 1200 K1ABC 599 8 W1AW 599 8\r\nEND-OF-LOG:\r\n");
}

std::string Bytes(uint32_t seed, size_t count) {
  std::mt19937 random(seed);
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes += char(random() & 0xff);
  return bytes;
}

std::string WithDirectory(std::string text, const fs::path& dir) {
  for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, dir.string());
  return text;
}

struct BrokenSetUp {
  const char* name;
  std::function<void(TestDirectory&)> change;  // to the sound contest
  std::string start_up_lines;                  // "DIR" is the directory
  std::string refused;                         // the command keys that refuse
  std::string refusal;                         // the line each of them shows
};

// Each command of the main menu that a set-up can stop, with its title and
// the keys that leave it at its first question.
struct Command {
  char key;
  const char* title;
  const char* leave;
};
const Command kCommands[] = {
    {'A', "CHECK ALL IARU HF LOGS", "\x1b"},
    {'W', "CHECK ALL ZELK LOGS", "\x1b"},
    {'R', "GENERATE REPORT CARD FOR A LOG", "\r"},
    {'G', "LOOK THROUGH ALL LOG FOR NEW DATABASE CALLS", "\x1b"},
    {'D', "ADD CALLS TO DATABASE FROM LOGS THAT ARE NOT IN IT", "\x1b"},
    {'K', "CONVERT ASCII LOGS TO BINARY", "\x1b"},
    {'Q', "GENERATE RECEIPT FOR ZELK LOG", "\r"},
    {'M', "COLLECT CLAIMED SCORES FROM RECEIPT FILES", "\x1b"},
    {'C', "COLLECT SCORE INFORMATION INTO SCORES.TXT", "\x1b"},
    {'P', "PERCENTAGE QSO POINTS BY MODE REPORT", "\x1b"},
    {'Y', "APPEND BUSTED QSO INFO TO REPORT FILES", "\x1b"},
};

// Start-up, every command of kCommands once, X.
void RunBrokenSetUp(const BrokenSetUp& c, TestDirectory& dir) {
  std::string keys = " ";
  for (const Command& command : kCommands)
    keys += command.key + std::string(c.refused.find(command.key) != std::string::npos
                                          ? " "
                                          : command.leave);
  const auto before = Snapshot(dir.path());
  ProgramRun run = RunZelkcheck(dir.path(), keys + "X");
  ASSERT_EQ(run.status, 0) << c.name << "\n" << run.output << run.errors;
  const std::string& out = run.output;
  const std::string last_loader_line = "There were 0 zero point calls loaded in.\n";
  const size_t start = out.find(last_loader_line) + last_loader_line.size();
  const size_t wait = out.find("\nPress any key to continue...\n", start);
  EXPECT_EQ(out.substr(start, wait - start), WithDirectory(c.start_up_lines, dir.path()))
      << c.name;
  for (const Command& command : kCommands) {
    const std::string prompt = std::string("  Enter desired command : ") + command.key + "\n";
    const size_t line = out.find(prompt) + prompt.size();
    std::string shown = out.substr(line, out.find('\n', line) - line);
    shown.erase(0, shown.find_first_not_of(' '));
    const bool refused = c.refused.find(command.key) != std::string::npos;
    EXPECT_EQ(shown, refused ? WithDirectory(c.refusal, dir.path()) : command.title)
        << c.name << ", command " << command.key;
  }
  EXPECT_TRUE(Snapshot(dir.path()) == before) << c.name << ": a file changed";
}

TEST(SetUpTest, ABrokenSetUpIsSaidAtStartUpAndItsCommandsRefuse) {
  const std::string small = "; a full country file has over 300\n";
  const std::string no_country = "No country in DIR/CTY.DAT: this command needs the country table";
  auto put = [](const char* name, std::string text) {
    return [=](TestDirectory& dir) { dir.Put(name, text); };
  };
  auto missing = [](const char* name) {
    return [=](TestDirectory& dir) { fs::remove_all(dir.path() / name); };
  };
  auto missing_line = [](const std::string& name) {
    return "The subdirectory " + name + " is missing; the program never creates it\n";
  };
  const BrokenSetUp cases[] = {
      {"sound", [](TestDirectory&) {}, "", "", ""},
      {"empty CTY.DAT", put("CTY.DAT", ""),
       "Only 0 countries were loaded in from DIR/CTY.DAT" + small, "AWRGDQ", no_country},
      // Its carriage returns end lines too.
      {"CTY.DAT of random bytes", put("CTY.DAT", Bytes(18, 8192)),
       "Only 2 countries were loaded in from DIR/CTY.DAT" + small, "AWRGDQ", no_country},
      {"empty DATEFILE", put("DATEFILE", ""),
       "DATEFILE gives no day number (a line reads 2005-07-09 = 0)\n", "K",
       "DATEFILE gives no day number: no QSO of a log could be dated"},
      {"no logs", missing("logs"), missing_line("logs"), "", ""},
      {"no bwr", missing("bwr"), missing_line("bwr"), "K",
       "The subdirectory bwr is missing: this command needs it"},
      {"no brc", missing("brc"), missing_line("brc"), "", ""},
      {"no rpt", missing("rpt"), missing_line("rpt"), "AWRCPY",
       "The subdirectory rpt is missing: this command needs it"},
      {"no receipt", missing("receipt"), missing_line("receipt"), "QM",
       "The subdirectory receipt is missing: this command needs it"},
  };
  for (const BrokenSetUp& c : cases) {
    TestDirectory dir({"logs", "bwr", "brc", "rpt", "receipt"});
    PutSoundContest(dir);
    c.change(dir);
    RunBrokenSetUp(c, dir);
  }
}

// The program looks for CTY.DAT in its own directory, $PATH and the system's
// places too; where one of them holds it, no run can be without one (the
// start-up tests show this case with search places of their own).
TEST(SetUpTest, WithoutACountryFileInAnyPlaceTheCountryCommandsRefuse) {
  TestDirectory dir({"logs", "bwr", "brc", "rpt", "receipt"});
  PutSoundContest(dir);
  fs::remove(dir.path() / "CTY.DAT");
  const char* davit = std::getenv("DAVIT");
  const char* path = std::getenv("PATH");
  const std::vector<fs::path> places =
      CountryFilePlacesFrom(dir.path(), davit ? davit : "",
                            fs::path(ZELKCHECK_BINARY).parent_path(), path ? path : "");
  const std::string found = FindFileDirectory(places, "CTY.DAT");
  if (!found.empty()) GTEST_SKIP() << "skipped: the program finds CTY.DAT in " << found;
  std::string searched;
  for (const fs::path& place : places) searched += place.string() + ", ";
  RunBrokenSetUp({"no CTY.DAT", [](TestDirectory&) {},
                  "No CTY.DAT could be read; searched " + searched + "/\n", "AWRGDQ",
                  "No CTY.DAT could be read: this command needs the country table"},
                 dir);
}

}  // namespace
}  // namespace zelk
