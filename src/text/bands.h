// Band and mode enumerations and their printed names.
//
// The ordinal values are stored in binary logs and index the name
// tables, so the order of both enumerations is fixed.
#ifndef ZELK_TEXT_BANDS_H_
#define ZELK_TEXT_BANDS_H_

#include <cstdint>
#include <string_view>

namespace zelk {

enum class BandType : uint8_t {
  Band160, Band80, Band40, Band20, Band15, Band10,
  Band30, Band17, Band12,
  Band6, Band2, Band222, Band432, Band902, Band1296, Band2304, Band3456,
  Band5760, Band10G, Band24G, BandLight,
  AllBands, NoBand,
};
inline constexpr int kBandCount = 23;

enum class ModeType : uint8_t { CW, Phone, Both, NoMode, FM, Digital };
inline constexpr int kModeCount = 6;

// Exactly three characters, blank-padded ("160", " 80", "  6", "1GH", "NON").
// A value outside the enumeration gives "NON".
std::string_view BandName(BandType band);

// Exactly three characters ("CW ", "SSB", "BTH", "NON", "FM ", "DIG").
// A value outside the enumeration gives "NON".
std::string_view ModeName(ModeType mode);

// True for the six contest bands Band160 to Band10.
constexpr bool IsContestBand(BandType band) {
  return static_cast<uint8_t>(band) <= static_cast<uint8_t>(BandType::Band10);
}

// The band a log's frequency word gives: a band name ("160", "80", "75",
// "40", "20", "15", "10"), or a number (digits with an optional fraction,
// leading zeros allowed) in kHz when 1000 or more and in MHz when below 100
// that lies inside a contest band (1800-1999, 3500-3999, 7000-7300,
// 14000-14350, 21000-21450, 28000-29700 kHz). Anything else, the other
// amateur bands included, is NoBand.
BandType BandOfWord(std::string_view word);

}  // namespace zelk

#endif  // ZELK_TEXT_BANDS_H_
