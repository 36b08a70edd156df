/*
 * Turns a minute count that starts at noon into date and clock text. The count is first moved on
 * by half a day, so that dividing by the minutes of a day gives the day number and the remainder
 * gives the time of day. The day number is looked up in the date table; a day absent from it is
 * reached by turning a known date into a day count, adding the difference and turning the sum back
 * into a date. MinuteTexts keeps the dates it has found, by day number, and the free time function
 * reads the same table of times.
 */
#include "logs/minute_clock.h"

#include <array>
#include <cstdio>

namespace zelk {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kDayStart = 720;  // minute 0 is 12:00 UTC

struct CivilDate {
  int year, month, day;
};

// The date of a text of eight digits, optionally parted by "-", "/" or ".".
std::optional<CivilDate> ParseDate(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
    else if (c != '-' && c != '/' && c != '.') return std::nullopt;
  }
  if (digits.size() != 8) return std::nullopt;
  CivilDate d{std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)),
              std::stoi(digits.substr(6, 2))};
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
  return d;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long DaysFromCivil(CivilDate d) {
  // The year is taken to begin in March, so that a leap day falls at its end; January and February
  // count with the year before.
  const int y = d.year - (d.month <= 2);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = int(doy - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yoe + era * 400 + (month <= 2)), month, day};
}

std::string Written(CivilDate d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

}  // namespace

std::string DateOfMinute(const DateTable& dates, int minute) {
  if (minute < 0) return "";
  const int day = (minute + kDayStart) / kMinutesPerDay;
  for (const DateEntry& entry : dates.entries) {
    if (entry.day_number != day) continue;
    if (std::optional<CivilDate> d = ParseDate(entry.date_text)) return Written(*d);
    return entry.date_text;
  }
  for (const DateEntry& entry : dates.entries) {
    // With 2024-12-31 as day 0, minute 720 is day 1 and comes out as 2025-01-01.
    if (std::optional<CivilDate> d = ParseDate(entry.date_text))
      return Written(CivilFromDays(DaysFromCivil(*d) + day - entry.day_number));
  }
  return "";
}

std::string TimeOfMinute(int minute) { return std::string(MinuteTexts::Time(minute)); }

std::string_view MinuteTexts::Date(int minute) {
  if (minute < 0) return "";
  const size_t day = size_t((minute + kDayStart) / kMinutesPerDay);
  // Growing the vector moves its strings, so a view from an earlier call must not be kept across a
  // later one.
  if (day >= days_.size()) days_.resize(day + 1);
  if (!days_[day]) days_[day] = DateOfMinute(dates_, minute);
  return *days_[day];
}

std::string_view MinuteTexts::Time(int minute) {
  // "HHMM" of every minute of a day, from 00:00 on.
  static constexpr std::array<char, kMinutesPerDay * 4> kTimes = [] {
    std::array<char, kMinutesPerDay * 4> times{};
    for (int m = 0; m < kMinutesPerDay; ++m) {
      times[size_t(m) * 4] = char('0' + m / 600);
      times[size_t(m) * 4 + 1] = char('0' + m / 60 % 10);
      times[size_t(m) * 4 + 2] = char('0' + m % 60 / 10);
      times[size_t(m) * 4 + 3] = char('0' + m % 10);
    }
    return times;
  }();
  if (minute < 0) return "";
  // Minute 1470 gives 2190 % 1440 = 750, and entry 750 of the table reads 1230.
  const size_t of_day = size_t((minute + kDayStart) % kMinutesPerDay);
  return {kTimes.data() + of_day * 4, 4};
}

}  // namespace zelk
