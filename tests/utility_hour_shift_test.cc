// Utility H in the built program, with keys piped in, on real logs: one
// whose QSO columns line up with the Cabrillo template and one whose do not.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "run_program.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

const fs::path kRealLogs = fs::path(ZELK_SHARED_DIR) / "real-logs";

struct RealLogDirectory {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  explicit RealLogDirectory(const fs::path& log) {
    dir.Put("DATEFILE", "2025-07-12 = 0\r\n2025-07-13 = 1\r\n");
    dir.Put("BADCALLS.DAT", "");
    dir.Put("ZELK.DBA", "");
    fs::copy_file(log, dir.path() / "logs" / log.filename());
    fs::permissions(dir.path() / "logs" / log.filename(),
                    fs::perms::owner_read | fs::perms::owner_write);
  }
};

// The start-up key, the utility menu, H with its answers, then the given
// keys and X to leave both menus.
std::string HourShiftKeys(const std::string& input, const std::string& output, int hours,
                          const std::string& after) {
  return " UH" + input + "\n" + output + "\n" + std::to_string(hours) + "\n" + after + "XX";
}

// A refused log, with a reference file of the contest named for the
// output: the file stays as it was, byte for byte.
TEST(UtilityHourShift, ARefusalLeavesTheReferenceFileItNamedAsItWas) {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  dir.Put("DATEFILE", "2006-07-08 = 0\r\n2006-07-09 = 1\r\n");
  dir.Put("BADCALLS.DAT", "");
  const std::string title = "IARU HF Championship 2006\r\n";
  const std::string database = "K6SS 291 3 \r\nW1AW 291 8 \r\n";
  dir.Put("TITLE.DAT", title);
  dir.Put("ZELK.DBA", database);
  dir.Put("logs/K6SS.log",
          "START-OF-LOG: 3.0\r\n"
          "CALLSIGN: K6SS\r\n"
          "QSO: 7005 CW 2006-07-08 1200 K6SS 599 6 N2AB 599 5\r\n"
          "QSO: 14025 CW 2006-07-08 12O0 K6SS 599 6 W1AW 599 8\r\n"
          "END-OF-LOG:\r\n");
  for (const char* output : {"TITLE.DAT", "ZELK.DBA"}) {
    ProgramRun run = RunZelkcheck(dir.path(), HourShiftKeys("logs/K6SS.log", output, 2, " "));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.output.find("Bad numeric value for 8 \n\nPress any key to continue..."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(dir.Get("TITLE.DAT"), title);
    EXPECT_EQ(dir.Get("ZELK.DBA"), database);
  }
}

TEST(UtilityHourShift, ColumnsThatDoNotLineUpStopOnlyTheCommand) {
  const fs::path log = kRealLogs / "iaru-2024" / "N9NB.log";
  if (!fs::exists(log)) GTEST_SKIP() << "no real logs at " << kRealLogs;
  RealLogDirectory real(log);
  ProgramRun run = RunZelkcheck(real.dir.path(), HourShiftKeys("logs/N9NB.log", "N9NB.SHF", 1, " "));
  EXPECT_EQ(run.status, 0) << run.errors;
  // The first 40-metre QSO line has a four-digit frequency: its day
  // columns hold "3 " (of "2024-07-13").
  const size_t bad = run.output.find(
      "Enter number of hours to add (use - to subtract) : 1\n"
      "Bad numeric value for 3 \n\nPress any key to continue...");
  ASSERT_NE(bad, std::string::npos) << run.output;
  EXPECT_FALSE(real.dir.Has("N9NB.SHF"));  // none was there before
  // Back at the utility menu, and from there at the main menu.
  const size_t menu = run.output.find("ZELK UTILITY MENU  last command = H", bad);
  EXPECT_NE(run.output.find("Last command executed = X", menu), std::string::npos) << run.output;
}

// Every QSO line of GB0WR lines up; shifted by -13 hours each QSO moves to
// the clock time 13 hours earlier, computed here from its date and time words.
TEST(UtilityHourShift, ALogWhoseColumnsLineUpIsShiftedWhole) {
  const fs::path log = kRealLogs / "iaru-2025" / "GB0WR.log";
  if (!fs::exists(log)) GTEST_SKIP() << "no real logs at " << kRealLogs;
  RealLogDirectory real(log);
  ProgramRun run = RunZelkcheck(real.dir.path(), HourShiftKeys("logs/gb0wr.log", "GB0WR.SHF", -13, ""));
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> before = SplitLines(real.dir.Get("logs/GB0WR.log"));
  const std::vector<std::string> after = SplitLines(real.dir.Get("GB0WR.SHF"));
  ASSERT_EQ(after.size(), before.size());
  int qsos = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    if (!before[i].starts_with("QSO:")) {
      EXPECT_EQ(after[i], before[i]);
      continue;
    }
    ++qsos;
    std::istringstream words(before[i]);
    std::string qso, frequency, mode, date, time;
    words >> qso >> frequency >> mode >> date >> time;
    const int minutes = std::stoi(date.substr(8, 2)) * 1440 + std::stoi(time.substr(0, 2)) * 60 +
                        std::stoi(time.substr(2, 2)) - 13 * 60;
    char moved[32];
    std::snprintf(moved, sizeof moved, "%s-%02d %02d%02d", date.substr(0, 7).c_str(),
                  minutes / 1440, minutes % 1440 / 60, minutes % 60);
    const size_t at = before[i].find(date);
    EXPECT_EQ(after[i], before[i].substr(0, at) + moved + before[i].substr(at + 15)) << before[i];
  }
  EXPECT_EQ(qsos, 1597);
}

}  // namespace
}  // namespace zelk
