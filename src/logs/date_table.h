// The contest dates of DATEFILE: each date as the QSO lines write it, and its
// contest day (0 for the day the contest starts at 12:00 UTC).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"

namespace zelk {

struct DateEntry {
  std::string date_text;  // up to 15 characters, case kept
  int8_t day_number = 0;
};

// A DATEFILE line whose day number is not a whole number: it gives no entry,
// since a day read as 0 would fold its QSOs onto the first day.
struct UndatedLine {
  int line_number = 0;  // counted from 1, every line of the file
  std::string text;     // as echoed (cut to 80 characters)
};

struct DateTable {
  static constexpr size_t kCapacity = 10;
  std::vector<DateEntry> entries;
  std::vector<UndatedLine> undated = {};  // in file order
};

// Reads DATEFILE, echoing its lines; the lines without a day number are
// kept aside and do not count towards the capacity. When the file is
// missing, shows the error and its help lines and ends the program
// (ProgramExit, kExitStopped).
void LoadDateFile(Notices& notices, const FileSystem& fs, DateTable& table);

// True when the table dates at least one day: without one no QSO of a log
// can be dated, and the conversion refuses to run.
bool GivesADayNumber(const DateTable& table);

// The refusal of every conversion while the table dates no day.
inline constexpr std::string_view kNoDayNumberRefusal =
    "DATEFILE gives no day number: no QSO of a log could be dated";

// The line start-up shows for a DATEFILE line without a day number.
std::string UndatedLineNotice(const UndatedLine& line);

// The day number of the first entry whose date equals the upper-cased text
// (cut to 20 characters), or -1.
int16_t DayOfDate(const DateTable& table, std::string_view date);

}  // namespace zelk
