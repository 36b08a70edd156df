// The contest dates of DATEFILE: each date as the QSO lines write it, and its
// contest day (0 for the day the contest starts at 12:00 UTC).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"

namespace zelk {

struct DateEntry {
  std::string date_text;  // up to 15 characters, case kept
  int8_t day_number = 0;
  bool day_number_given = true;  // false: the DATEFILE word was no number, read as 0
};

struct DateTable {
  static constexpr size_t kCapacity = 10;
  std::vector<DateEntry> entries;
};

// Reads DATEFILE, echoing its lines. When it is missing, shows the error and
// its help lines and ends the program (ProgramExit, kExitStopped).
void LoadDateFile(Notices& notices, const FileSystem& fs, DateTable& table);

// The day number of the first entry whose date equals the upper-cased text
// (cut to 20 characters), or -1.
int16_t DayOfDate(const DateTable& table, std::string_view date);

}  // namespace zelk
