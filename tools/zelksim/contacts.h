// The QSOs that really took place, before anyone logged them.
#pragma once

#include <cstdint>
#include <vector>

#include "stations.h"

namespace zelksim {

struct Contact {
  uint32_t caller = 0;    // the station that started it (always a submitter)
  uint32_t answerer = 0;  // the station it worked
  int16_t minute = 0;     // true minute from 12:00 UTC, 0 to 1439
  uint8_t band_mode = 0;  // band * 2 + mode
  uint8_t lost_by = 0;    // 1: the caller's log lacks it, 2: the answerer's
  uint32_t khz = 0;
};

inline int BandOf(uint8_t band_mode) { return band_mode / 2; }
inline bool IsPhone(uint8_t band_mode) { return band_mode % 2 == 1; }

// About `mean_qsos` QSOs per submitted log; no two contacts of one pair of
// stations on the same band and mode. Some contacts between two submitters
// are lost from one of the two logs (not-in-log).
std::vector<Contact> MakeContacts(uint64_t seed, const std::vector<Station>& stations,
                                  int logs, int mean_qsos);

}  // namespace zelksim
