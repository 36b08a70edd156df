// Utility H in the built program, with keys piped in: on real logs, on
// the logs of a generated contest and on a log written with tabs, each
// shifted log compared field by field with the same shift made here on the
// calendar; and a refused log.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "run_program.h"
#include "simulate.h"
#include "text/strings.h"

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

// One more H in the utility menu.
std::string ShiftKeys(const std::string& input, const std::string& output, int hours) {
  return "H" + input + "\n" + output + "\n" + std::to_string(hours) + "\n";
}

// The words of a line and the runs of blanks and tabs between them, in
// order, so that two lines can be compared piece by piece.
struct Pieces {
  std::vector<std::string> words, gaps;  // gaps[i] stands before words[i]; the last after all
};

Pieces Split(const std::string& line) {
  Pieces pieces;
  size_t at = 0;
  while (true) {
    const size_t word = line.find_first_not_of(" \t", at);
    pieces.gaps.push_back(line.substr(at, word - at));  // to the end when there is none
    if (word == std::string::npos) return pieces;
    at = line.find_first_of(" \t", word);
    pieces.words.push_back(line.substr(word, at - word));
    if (at == std::string::npos) {
      pieces.gaps.emplace_back();
      return pieces;
    }
  }
}

// The date (YYYY-MM-DD or YYYY/MM/DD) and time (HHMM) `hours` later on the
// calendar, as "date time".
std::string CalendarShift(const std::string& date, const std::string& time, int hours) {
  namespace chrono = std::chrono;
  int year = 0, hour = 0, minute = 0;
  unsigned month = 0, day = 0;
  EXPECT_EQ(std::sscanf(date.c_str(), "%4d%*c%2u%*c%2u", &year, &month, &day), 3) << date;
  EXPECT_EQ(std::sscanf(time.c_str(), "%2d%2d", &hour, &minute), 2) << time;
  const auto moved = chrono::sys_days{chrono::year{year} / month / day} +
                     chrono::hours{hour + hours} + chrono::minutes{minute};
  const auto moved_day = chrono::floor<chrono::days>(moved);
  const chrono::year_month_day ymd{moved_day};
  const chrono::hh_mm_ss clock{moved - moved_day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%c%02u%c%02u %02d%02d", int(ymd.year()), date[4],
                unsigned(ymd.month()), date[4], unsigned(ymd.day()), int(clock.hours().count()),
                int(clock.minutes().count()));
  return text;
}

// Every line of `after` is the line of `before`, blank for blank and tab for
// tab, but in a QSO line the 4th and 5th words (the date and the time)
// are `hours` later. The count of QSO lines compared.
int ExpectShiftedFieldByField(const std::string& before, const std::string& after, int hours) {
  const std::vector<std::string> old_lines = SplitLines(before);
  const std::vector<std::string> new_lines = SplitLines(after);
  EXPECT_EQ(new_lines.size(), old_lines.size());
  EXPECT_TRUE(after.empty() || after.ends_with("\r\n"));
  int qsos = 0;
  for (size_t i = 0; i < old_lines.size() && i < new_lines.size(); ++i) {
    const Pieces old_line = Split(old_lines[i]), new_line = Split(new_lines[i]);
    if (old_line.words.empty() || UpperCase(old_line.words[0]) != "QSO:") {
      EXPECT_EQ(new_lines[i], old_lines[i]);
      continue;
    }
    ++qsos;
    EXPECT_EQ(new_line.gaps, old_line.gaps) << old_lines[i];
    EXPECT_EQ(new_line.words.size(), old_line.words.size()) << old_lines[i];
    if (new_line.words.size() != old_line.words.size() || old_line.words.size() < 5) continue;
    for (size_t w = 0; w < old_line.words.size(); ++w) {
      if (w == 3 || w == 4) continue;
      EXPECT_EQ(new_line.words[w], old_line.words[w]) << old_lines[i];
    }
    EXPECT_EQ(new_line.words[3] + " " + new_line.words[4],
              CalendarShift(old_line.words[3], old_line.words[4], hours))
        << old_lines[i];
  }
  return qsos;
}

// A refused log, with a reference file of the contest named for the
// output: the file stays as it was, byte for byte, and the command goes
// back to the utility menu.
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
    const size_t bad = run.output.find(
        "Enter number of hours to add (use - to subtract) : 2\n"
        "Bad date or time in line 4: QSO: 14025 CW 2006-07-08 12O0 K6SS 599 6 W1AW 599 8\n\n"
        "Press any key to continue...");
    ASSERT_NE(bad, std::string::npos) << run.output;
    const size_t menu = run.output.find("ZELK UTILITY MENU  last command = H", bad);
    EXPECT_NE(run.output.find("Last command executed = X", menu), std::string::npos)
        << run.output;
    EXPECT_EQ(dir.Get("TITLE.DAT"), title);
    EXPECT_EQ(dir.Get("ZELK.DBA"), database);
  }
}

// A log of two transmitters with four-digit frequencies on 40 metres: every
// line is shifted, by a day and an hour forward and by 13 hours back.
TEST(UtilityHourShift, ALogWithFourDigitFrequenciesIsShiftedWhole) {
  const fs::path log = kRealLogs / "iaru-2024" / "N9NB.log";
  if (!fs::exists(log)) GTEST_SKIP() << "no real logs at " << kRealLogs;
  RealLogDirectory real(log);
  ProgramRun run = RunZelkcheck(real.dir.path(), " U" + ShiftKeys("logs/N9NB.log", "N9NB.P25", 25) +
                                                     ShiftKeys("logs/N9NB.log", "N9NB.M13", -13) +
                                                     "XX");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output.find("Bad date or time"), std::string::npos) << run.output;
  const std::string before = real.dir.Get("logs/N9NB.log");
  EXPECT_EQ(ExpectShiftedFieldByField(before, real.dir.Get("N9NB.P25"), 25), 2478);
  EXPECT_EQ(ExpectShiftedFieldByField(before, real.dir.Get("N9NB.M13"), -13), 2478);
}

// Every log of a generated contest (aligned columns, four-digit and
// megahertz frequencies, slashes in dates, broken lines, mail headers) and
// a log written with tabs, its QSOs at the ends of months and years and
// around a leap day, each shifted by -13 and by +25 hours.
TEST(UtilityHourShift, GeneratedLogsAndALogWithTabsAreShiftedOnTheCalendar) {
  TestDirectory scratch;
  const fs::path contest = scratch.path() / "contest";
  zelksim::Options options;
  options.seed = 11;
  options.logs = 24;
  options.mean_qsos = 40;
  options.out = contest;
  ASSERT_EQ(zelksim::Simulate(options, {scratch.path() / "none.dat", scratch.path() / "none.scp"})
                .status,
            0);
  const std::string tabs =
      "START-OF-LOG:\t3.0\r\n"
      "CALLSIGN:\tT4BS\r\n"
      "QSO:\t14025\tCW\t2023-12-31\t2330\tT4BS\t599\t8\tN2AB\t599\t5\r\n"
      "QSO:\t7012\tCW\t2024-01-01\t0005\tT4BS\t599\t8\tW1AW\t599\t8\r\n"
      "QSO:\t21300\tPH\t2024-02-28\t2300\tT4BS\t59\t8\tDL1ABC\t59\t14\t\r\n"
      "QSO:\t3525 \tCW \t2024-02-29\t1200\t T4BS\t599\t8\tG4ABC\t599\t27\r\n"
      "QSO:\t28010\tCW\t2024-03-01\t0030\tT4BS\t599\t8\tJA1ABC\t599\t45\r\n"
      "QSO:\t14025\tCW\t2024-07-31\t2302\tT4BS\t599\t8\tVE3ABC\t599\t4\r\n"
      "QSO:\t14025\tCW\t2024-07-01\t0102\tT4BS\t599\t8\tK1ABC\t599\t8\r\n"
      "END-OF-LOG:\r\n";
  scratch.Put("contest/logs/T4BS.log", tabs);
  const std::vector<std::string> logs = FileSystem(contest).List("logs", "*.log");
  ASSERT_GT(logs.size(), 20u);
  std::string keys = " U";
  for (const std::string& log : logs) {
    const std::string call = log.substr(0, log.find('.'));
    keys += ShiftKeys("logs/" + log, call + ".M13", -13) +
            ShiftKeys("logs/" + log, call + ".P25", 25);
  }
  ProgramRun run = RunZelkcheck(contest, keys + "XX");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output.find("Bad date or time"), std::string::npos) << run.output;
  int qsos = 0;
  bool aligned = false, four_digits = false, slashes = false;
  for (const std::string& log : logs) {
    const std::string call = log.substr(0, log.find('.'));
    const std::string before = scratch.Get("contest/logs/" + log);
    aligned = aligned || before.find("CW  ") != std::string::npos;
    four_digits = four_digits || std::regex_search(before, std::regex("QSO: 7[0-9]{3} "));
    slashes = slashes || before.find("2006/07/") != std::string::npos;
    SCOPED_TRACE(log);
    const int back =
        ExpectShiftedFieldByField(before, scratch.Get("contest/" + call + ".M13"), -13);
    EXPECT_EQ(ExpectShiftedFieldByField(before, scratch.Get("contest/" + call + ".P25"), 25),
              back);
    qsos += back;
  }
  EXPECT_GT(qsos, 500);
  EXPECT_TRUE(aligned && four_digits && slashes);
  // The tab log by hand, for the calendar's sake.
  EXPECT_EQ(scratch.Get("contest/T4BS.P25"),
            "START-OF-LOG:\t3.0\r\n"
            "CALLSIGN:\tT4BS\r\n"
            "QSO:\t14025\tCW\t2024-01-02\t0030\tT4BS\t599\t8\tN2AB\t599\t5\r\n"
            "QSO:\t7012\tCW\t2024-01-02\t0105\tT4BS\t599\t8\tW1AW\t599\t8\r\n"
            "QSO:\t21300\tPH\t2024-03-01\t0000\tT4BS\t59\t8\tDL1ABC\t59\t14\t\r\n"
            "QSO:\t3525 \tCW \t2024-03-01\t1300\t T4BS\t599\t8\tG4ABC\t599\t27\r\n"
            "QSO:\t28010\tCW\t2024-03-02\t0130\tT4BS\t599\t8\tJA1ABC\t599\t45\r\n"
            "QSO:\t14025\tCW\t2024-08-02\t0002\tT4BS\t599\t8\tVE3ABC\t599\t4\r\n"
            "QSO:\t14025\tCW\t2024-07-02\t0202\tT4BS\t599\t8\tK1ABC\t599\t8\r\n"
            "END-OF-LOG:\r\n");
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
