#include "text/number_format.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace zelk {

std::string PadLeft(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

std::string PadRight(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.append(static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

namespace {

// The exact decimal expansion of `magnitude` (finite, not negative) with at
// least `min_decimals` decimals. A double m * 2^e has at most -e fractional
// digits, so printing that many is exact (glibc prints exact expansions).
std::string ExactDecimal(double magnitude, int min_decimals) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  int precision = 53 - exponent;  // fractional digits of the exact value
  if (precision > 1130) precision = 1130;
  if (precision < min_decimals) precision = min_decimals;
  std::vector<char> buffer(static_cast<size_t>(precision) + 320);
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f",
                                   precision, magnitude);
  return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

std::string FormatInt(int64_t value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string FormatReal(double value, int width, int decimals) {
  if (std::isnan(value)) return PadLeft("nan", width);
  if (std::isinf(value)) return PadLeft(value < 0 ? "-inf" : "inf", width);
  if (decimals < 0) decimals = 0;
  const bool negative = std::signbit(value);
  std::string digits = ExactDecimal(std::fabs(value), decimals + 1);

  // Keep the integer part and `decimals` decimals; the next digit decides.
  const size_t point = digits.find('.');
  const char next = digits[point + 1 + static_cast<size_t>(decimals)];
  digits.resize(decimals == 0 ? point : point + 1 + decimals);
  if (next >= '5') {
    size_t pos = digits.size();
    while (pos > 0) {
      --pos;
      if (digits[pos] == '.') continue;
      if (digits[pos] != '9') {
        ++digits[pos];
        break;
      }
      digits[pos] = '0';
      if (pos == 0) digits.insert(0, 1, '1');
    }
  }
  const bool zero = digits.find_first_not_of("0.") == std::string::npos;
  if (negative && !zero) digits.insert(0, 1, '-');
  return PadLeft(std::move(digits), width);
}

int64_t RoundHalfAway(double value) {
  // From the whole part and the exact fraction left (value - trunc(value)
  // is exact), not llround: MinGW's llround adds 0.5 first and so rounds
  // 0.49999999999999994 up to 1.
  const double whole = std::trunc(value);
  const double fraction = value - whole;
  if (fraction >= 0.5) return int64_t(whole) + 1;
  if (fraction <= -0.5) return int64_t(whole) - 1;
  return int64_t(whole);
}

}  // namespace zelk
