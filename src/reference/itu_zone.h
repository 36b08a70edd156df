// The ITU zones, 1 to 90. A received or sent number outside them (0, or 91
// to 99, which the conversion makes of a longer number such as a serial
// number) names no zone: it is never a multiplier nor learned by the call
// database.
#pragma once

namespace zelk {

inline constexpr int kFirstITUZone = 1, kLastITUZone = 90;

constexpr bool IsITUZone(int zone) { return zone >= kFirstITUZone && zone <= kLastITUZone; }

// A number was received (no society, not -1 for no exchange) that names no
// zone.
constexpr bool IsImpossibleZone(int zone, bool society_received) {
  return !society_received && zone != -1 && !IsITUZone(zone);
}

}  // namespace zelk
