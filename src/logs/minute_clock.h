// A QSO's minute number as a UTC date and time: minute 0 is 12:00 UTC of
// the date DATEFILE gives as day 0.
#pragma once

#include <string>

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

}  // namespace zelk
