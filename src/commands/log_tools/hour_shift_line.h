// The time shift of the QSO lines of a Cabrillo log. The date and the time
// are the words the conversion reads as the QSO's date and time (at the
// log's field positions, past the words it skips, on into a line that
// continues a short QSO line), so that blanks, tabs and the width of the
// other fields do not matter; only the characters of those two words change.
// The shift is on the calendar: whole hours carry into the day, the month
// and the year.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logs/qso_line_words.h"

namespace zelk {

struct DateAndTime {
  std::string date, time;
};

// A date written YYYY-MM-DD or YYYY/MM/DD and a time written HHMM (00:00 to
// 23:59), moved by `hours`, written in the same form; nothing when either is
// no such date or time, or the year would leave 0000 to 9999.
std::optional<DateAndTime> ShiftDateAndTime(std::string_view date, std::string_view time,
                                            int hours);

// Shifts the QSO line lines[index] (and the line continuing it that holds
// its date or time) in place. False, with the lines as they were, when it is
// a QSO line whose date or time is missing or is no date or time. Other
// lines are left and give true.
bool ShiftQSOLine(std::vector<std::string>& lines, size_t index, const FieldPositions& at,
                  int hours);

}  // namespace zelk
