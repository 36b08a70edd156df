/*
 * Finds the counters a QSO belongs to and keeps each band's list of distinct societies and zones.
 */
#include "checks/scoring_tally.h"

#include <algorithm>

#include "logs/log_limit.h"

namespace zelk {
namespace {

// The search comes before the room check, so a value already listed passes even when the list is
// full; a new one then throws and leaves the list unchanged.
template <typename T>
void AddOnce(std::vector<T>& list, const T& value, size_t room, const char* full) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return;
  if (list.size() >= room) throw LogLimitMet{full};
  list.push_back(value);
}

}  // namespace

ModeTally& TallyOf(ScoreTally& tally, const QSORecord& q) {
  return tally.bands[size_t(q.band)].modes[size_t(q.mode)];
}

void AddMultiplier(ScoreTally& tally, const QSORecord& q) {
  BandTally& band = tally.bands[size_t(q.band)];
  if (!q.received_society.empty())
    AddOnce(band.society_mults, q.received_society.str(), kMaxBandSocietyMults,
            "Ran out of room for SocietyMults");
  else
    AddOnce(band.zone_mults, q.received_zone, kMaxBandZoneMults,
            "Ran out of room for ITUZoneMults");
}

}  // namespace zelk
