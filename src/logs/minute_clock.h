// A QSO's minute number as a UTC date and time: minute 0 is 12:00 UTC of
// the date DATEFILE gives as day 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/date_table.h"

namespace zelk {

// "YYYY-MM-DD": the first DATEFILE line of the minute's day, its date
// written in that form when it is eight digits with or without separators
// (2006-07-08, 2006/07/08, 20060708), as it stands otherwise. A day that no
// line names is counted from the first line that holds such a date. Empty
// for a minute below 0, or when no line helps.
std::string DateOfMinute(const DateTable& dates, int minute);

// "HHMM" of the minute's time of day; empty for a minute below 0.
std::string TimeOfMinute(int minute);

// The same texts for the many minutes of a table: each day's date worked
// out once, each time of day taken from a table of them.
class MinuteTexts {
 public:
  explicit MinuteTexts(const DateTable& dates) : dates_(dates) {}
  std::string_view Date(int minute);
  static std::string_view Time(int minute);

 private:
  const DateTable& dates_;
  std::vector<std::optional<std::string>> days_;  // by day number
};

}  // namespace zelk
