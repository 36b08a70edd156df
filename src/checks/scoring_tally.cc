#include "checks/scoring_tally.h"

#include <algorithm>

#include "checks/program.h"

namespace zelk {
namespace {

template <typename T>
void AddOnce(Program& p, std::vector<T>& list, const T& value, const char* full) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return;
  if (list.size() >= kMaxBandMults) FatalStop(p, full);
  list.push_back(value);
}

}  // namespace

ModeTally& TallyOf(ScoreTally& tally, const QSORecord& q) {
  return tally.bands[size_t(q.band)].modes[size_t(q.mode)];
}

void AddMultiplier(Program& p, ScoreTally& tally, const QSORecord& q) {
  BandTally& band = tally.bands[size_t(q.band)];
  if (!q.received_society.empty())
    AddOnce(p, band.society_mults, q.received_society.str(),
            "Ran out of room for SocietyMults");
  else
    AddOnce(p, band.zone_mults, q.received_zone, "Ran out of room for ITUZoneMults");
}

}  // namespace zelk
