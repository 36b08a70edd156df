#include "commands/log_tools/hour_shift_line.h"

#include "text/strings.h"

namespace zelk {
namespace {

// Columns counted from 1.
constexpr size_t kDashColumn = 22;
constexpr size_t kDayColumn = 23;
constexpr size_t kBlankColumn = 25;
constexpr size_t kHourColumn = 26;
constexpr size_t kRestColumn = 28;

std::string_view Columns(std::string_view line, size_t first, size_t count) {
  return first - 1 < line.size() ? line.substr(first - 1, count) : std::string_view();
}

bool TwoDigits(std::string_view text) { return text.size() == 2 && AllDigits(text); }

// The number with a "0" in front when it has one character.
std::string TwoCharacters(int value) {
  std::string text = std::to_string(value);
  return text.size() == 1 ? "0" + text : text;
}

}  // namespace

ShiftedQSOLine ShiftQSOLineHours(std::string_view line, int hours) {
  const std::string_view day_text = Columns(line, kDayColumn, 2);
  const std::string_view hour_text = Columns(line, kHourColumn, 2);
  if (!TwoDigits(hour_text)) return {false, std::string(hour_text)};
  if (!TwoDigits(day_text) || Columns(line, kDashColumn, 1) != "-" ||
      Columns(line, kBlankColumn, 1) != " ")
    return {false, std::string(day_text)};
  int day = (day_text[0] - '0') * 10 + (day_text[1] - '0');
  int hour = (hour_text[0] - '0') * 10 + (hour_text[1] - '0') + hours;
  while (hour < 0) {
    hour += 24;
    --day;
  }
  while (hour > 23) {
    hour -= 24;
    ++day;
  }
  return {true, std::string(line.substr(0, kDashColumn)) + TwoCharacters(day) + " " +
                    TwoCharacters(hour) + std::string(Columns(line, kRestColumn, line.size()))};
}

}  // namespace zelk
