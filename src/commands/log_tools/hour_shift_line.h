// The time shift of one Cabrillo QSO line, by the fixed columns of the
// Cabrillo QSO template: columns 1-22 up to and including the month's dash,
// the day in 23-24, a blank in 25, the hour in 26-27, the minutes and the
// rest of the line from 28.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

struct ShiftedQSOLine {
  bool shifted = false;
  // The shifted line; or, when the columns do not hold a date and time, the
  // two-character text that is no number (the hour's when it is not two
  // digits, otherwise the day's).
  std::string text;
};

// Moves the hour by `hours`, carrying whole days into the day of the month
// (which may leave 1..31: month and year are never touched). A line is
// shifted only when column 22 is "-", column 25 a blank and the day and
// the hour are two digits each, so a line whose columns do not line up is
// never turned into garbage.
ShiftedQSOLine ShiftQSOLineHours(std::string_view line, int hours);

}  // namespace zelk
