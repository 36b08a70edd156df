/*
 * Turns a log's frequency word into a band, and band and mode values into fixed-width names.
 * BandOfWord tries the band names first, then has ReadKilohertz bring a number in kHz or MHz to
 * whole kHz and looks it up in the contest ranges. The name tables are indexed directly by the
 * enumeration values, so their order has to follow the enumerations.
 */
#include "text/bands.h"

#include <algorithm>
#include <cstdint>

namespace zelk {
namespace {

constexpr std::string_view kBandNames[kBandCount] = {
    "160", " 80", " 40", " 20", " 15", " 10", " 30", " 17",
    " 12", "  6", "  2", "222", "432", "902", "1GH", "2GH",
    "3GH", "5GH", "10G", "24G", "LGT", "All", "NON"};

constexpr std::string_view kModeNames[kModeCount] = {"CW ", "SSB", "BTH",
                                                     "NON", "FM ", "DIG"};

struct KilohertzRange {
  uint32_t low, high;
  BandType band;
};

constexpr KilohertzRange kContestRanges[] = {
    {1800, 1999, BandType::Band160},   {3500, 3999, BandType::Band80},
    {7000, 7300, BandType::Band40},    {14000, 14350, BandType::Band20},
    {21000, 21450, BandType::Band15},  {28000, 29700, BandType::Band10}};

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// A frequency in whole kHz and whether a fraction of a kHz is left above it;
// nothing when the word is no number or below 1000 kHz is read as 100 MHz
// or more.
struct Kilohertz {
  uint32_t whole = 0;
  // Keeps apart a frequency exactly on a band's upper edge and one just above it.
  bool fraction = false;
};

bool ReadKilohertz(std::string_view w, Kilohertz& khz) {
  const size_t point = w.find('.');
  std::string_view whole = w.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : w.substr(point + 1);
  // Refuses a point without digits on both sides, such as "14." or ".5".
  if (whole.empty() || (point != std::string_view::npos && fraction.empty())) return false;
  for (std::string_view part : {whole, fraction})
    for (char c : part)
      if (!IsDigitChar(c)) return false;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  // Six digits at most also keep the sum below from overflowing. Leading zeros are already gone,
  // so "0014025" passes.
  if (whole.size() > 6) return false;  // far above every contest band
  uint32_t value = 0;
  for (char c : whole) value = value * 10 + uint32_t(c - '0');
  size_t fraction_used = 0;
  // "14.025" becomes 14025, and "7.3" is filled up with zeros to 7300.
  if (value < 100) {  // MHz: three digits of the fraction are whole kHz
    for (; fraction_used < 3; ++fraction_used)
      value = value * 10 +
              (fraction_used < fraction.size() ? uint32_t(fraction[fraction_used] - '0') : 0);
  } else if (value < 1000) {
    return false;
  }
  khz.whole = value;
  // Looks only at digits not yet used: "7.3001" gives 7300 with a fraction, "14350.0" gives none.
  // The min keeps substr within a short fraction.
  khz.fraction = fraction.substr(std::min(fraction_used, fraction.size()))
                     .find_first_not_of('0') != std::string_view::npos;
  return true;
}

}  // namespace

BandType BandOfWord(std::string_view w) {
  using B = BandType;
  // Names come before numbers, because "80" would otherwise be read as 80 MHz and "160" refused.
  if (w == "160") return B::Band160;
  if (w == "80" || w == "75") return B::Band80;
  if (w == "40") return B::Band40;
  if (w == "20") return B::Band20;
  if (w == "15") return B::Band15;
  if (w == "10") return B::Band10;
  Kilohertz khz;
  if (!ReadKilohertz(w, khz)) return B::NoBand;
  // Both edges belong to the band, but nothing above the upper one does: 7300 is in, 7300.1 is
  // out.
  for (const KilohertzRange& r : kContestRanges)
    if (khz.whole >= r.low && (khz.whole < r.high || (khz.whole == r.high && !khz.fraction)))
      return r.band;
  return B::NoBand;
}

std::string_view BandName(BandType band) {
  const auto index = static_cast<uint8_t>(band);
  return index < kBandCount ? kBandNames[index] : kBandNames[kBandCount - 1];
}

std::string_view ModeName(ModeType mode) {
  const auto index = static_cast<uint8_t>(mode);
  return index < kModeCount ? kModeNames[index] : kModeNames[3];
}

}  // namespace zelk
