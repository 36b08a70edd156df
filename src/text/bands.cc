/*
 * Turns band and mode ordinals into fixed three-character names by table lookup.
 */
#include "text/bands.h"

namespace zelk {
namespace {

// Must follow the order of BandType, with NON last, because BandName falls back to the last entry.
constexpr std::string_view kBandNames[kBandCount] = {
    "160", " 80", " 40", " 20", " 15", " 10", " 30", " 17",
    " 12", "  6", "  2", "222", "432", "902", "1GH", "2GH",
    "3GH", "5GH", "10G", "24G", "LGT", "All", "NON"};

constexpr std::string_view kModeNames[kModeCount] = {"CW ", "SSB", "BTH",
                                                     "NON", "FM ", "DIG"};

}  // namespace

std::string_view BandName(BandType band) {
  // The unsigned value cannot be negative, so one upper bound is enough.
  const auto index = static_cast<uint8_t>(band);
  return index < kBandCount ? kBandNames[index] : kBandNames[kBandCount - 1];
}

std::string_view ModeName(ModeType mode) {
  const auto index = static_cast<uint8_t>(mode);
  // NON stands at index 3 here, not at the end.
  return index < kModeCount ? kModeNames[index] : kModeNames[3];
}

}  // namespace zelk
