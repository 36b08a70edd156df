/*
 * Shifts the date and time of a QSO line by turning them into one calendar time in minutes, adding
 * the hours and printing the result in the old widths. ShiftQSOLine finds the two words and
 * replaces them only once ShiftDateAndTime has accepted both.
 */
#include "commands/log_tools/hour_shift_line.h"

#include <chrono>
#include <cstdio>

#include "text/strings.h"

namespace zelk {
namespace {

namespace chrono = std::chrono;

// The last year that "%04d" prints in four digits; a wider year would break the equal-length
// replacement in ShiftQSOLine.
constexpr int kLastYear = 9999;

// The value of a text of decimal digits only.
std::optional<int> DigitsValue(std::string_view text) {
  if (!AllDigits(text)) return std::nullopt;
  return ParseWholeNumber(text);
}

}  // namespace

std::optional<DateAndTime> ShiftDateAndTime(std::string_view date, std::string_view time,
                                            int hours) {
  if (date.size() != 10 || time.size() != 4) return std::nullopt;
  const char separator = date[4];
  if ((separator != '-' && separator != '/') || date[7] != separator) return std::nullopt;
  const auto year = DigitsValue(date.substr(0, 4));
  const auto month = DigitsValue(date.substr(5, 2));
  const auto day = DigitsValue(date.substr(8, 2));
  const auto hour = DigitsValue(time.substr(0, 2));
  const auto minute = DigitsValue(time.substr(2, 2));
  if (!year || !month || !day || !hour || !minute || *hour > 23 || *minute > 59)
    return std::nullopt;
  const chrono::year_month_day given{chrono::year{*year}, chrono::month(unsigned(*month)),
                                     chrono::day(unsigned(*day))};
  // Digits alone don't make a date: this turns away month 13, day 00 and 29 February 2023.
  if (!given.ok()) return std::nullopt;
  // The hour sum may be negative or pass 23, and the day takes the carry: 2006-07-09 0030 with -1
  // gives hour -1 and 30 minutes, so 2006-07-08 2330.
  const chrono::sys_time<chrono::minutes> moved =
      chrono::sys_days{given} + chrono::hours{*hour + hours} + chrono::minutes{*minute};
  // Rounds to the earlier day before 1970 too, where times count negative, so the clock stays
  // within 00:00 to 23:59.
  const chrono::sys_days moved_day = chrono::floor<chrono::days>(moved);
  const chrono::year_month_day shifted{moved_day};
  const int new_year = int(shifted.year());
  if (new_year < 0 || new_year > kLastYear) return std::nullopt;
  const chrono::hh_mm_ss clock{moved - moved_day};
  char date_text[16], time_text[8];
  std::snprintf(date_text, sizeof date_text, "%04d%c%02u%c%02u", new_year, separator,
                unsigned(shifted.month()), separator, unsigned(shifted.day()));
  std::snprintf(time_text, sizeof time_text, "%02d%02d", int(clock.hours().count()),
                int(clock.minutes().count()));
  return DateAndTime{date_text, time_text};
}

bool ShiftQSOLine(std::vector<std::string>& lines, size_t index, const FieldPositions& at,
                  int hours) {
  const std::optional<QSODateAndTime> words = FindDateAndTime(lines, index, at);
  if (!words) return true;
  if (!words->date || !words->time) return false;
  const std::optional<DateAndTime> shifted =
      ShiftDateAndTime(words->date->text, words->time->text, hours);
  if (!shifted) return false;
  // The new texts are as long as the old ones: the rest of each line stays.
  lines[words->date->line].replace(words->date->offset, shifted->date.size(), shifted->date);
  // The offset was found before the date was replaced; it still holds on a shared line because the
  // date kept its length.
  lines[words->time->line].replace(words->time->offset, shifted->time.size(), shifted->time);
  return true;
}

}  // namespace zelk
