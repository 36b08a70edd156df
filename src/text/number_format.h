// Fixed-width number fields used by every report.
#ifndef ZELK_TEXT_NUMBER_FORMAT_H_
#define ZELK_TEXT_NUMBER_FORMAT_H_

#include <cstdint>
#include <string>

namespace zelk {

// `text` with blanks in front / behind up to `width` characters; a longer
// text is kept whole.
std::string PadLeft(std::string text, int width);
std::string PadRight(std::string text, int width);

// `value` right-aligned in `width` characters; a wider value is written in
// full.
std::string FormatInt(int64_t value, int width);

// `value` with `decimals` decimals, right-aligned in `width`; a wider result
// is written in full. Rounded half away from zero from the exact binary value
// of the double: 6.25 -> "6.3", 12.5 -> "12.5", 0.15 -> "0.1"
// (0.15 is stored slightly below). A result that rounds to zero is written
// without a minus sign. NaN and infinities are written as "nan" / "inf".
std::string FormatReal(double value, int width, int decimals = 1);

// Round half away from zero (2.5 -> 3, -2.5 -> -3), for whole-number
// percentages. The value must fit in 64 bits.
int64_t RoundHalfAway(double value);

}  // namespace zelk

#endif  // ZELK_TEXT_NUMBER_FORMAT_H_
