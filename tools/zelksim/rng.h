// The simulator's random numbers: SplitMix64, written out here so that one
// seed gives the same contest on every compiler and standard library.
#pragma once

#include <cstdint>

namespace zelksim {

struct Rng {
  uint64_t state = 0;

  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number from 0 to n - 1 (0 when n is 0).
  uint32_t Below(uint32_t n) {
    return n == 0 ? 0 : static_cast<uint32_t>((Next() >> 32) * n >> 32);
  }

  // A number from low to high, both included.
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<uint32_t>(high - low + 1)));
  }

  // True with the chance per_mille / 1000.
  bool Chance(uint32_t per_mille) { return Below(1000) < per_mille; }
};

// An independent stream for one part of the contest (a station, a log), so
// that changing how much one part draws leaves the others as they were.
inline Rng StreamOf(uint64_t seed, uint64_t part, uint64_t index = 0) {
  Rng mixer{seed ^ (part * 0xD1B54A32D192ED03ull) ^ (index * 0x8CB92BA72F3D8DD7ull)};
  return Rng{mixer.Next()};
}

}  // namespace zelksim
