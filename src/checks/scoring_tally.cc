#include "checks/scoring_tally.h"

#include <algorithm>

#include "logs/log_limit.h"

namespace zelk {
namespace {

template <typename T>
void AddOnce(std::vector<T>& list, const T& value, size_t room, const char* full) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return;
  if (list.size() >= room) throw LogLimitMet{full};
  list.push_back(value);
}

}  // namespace

ScoreTotals SumTally(const ScoreTally& tally) {
  ScoreTotals t;
  for (const BandTally& band : tally.bands) {
    t.zone_mults += int32_t(band.zone_mults.size());
    t.society_mults += int32_t(band.society_mults.size());
    for (int mode = 0; mode < kScoredModes; ++mode) {
      const ModeTally& m = band.modes[mode];
      t.raw += m.raw;
      t.dupe += m.dupe;
      t.bad_exchange += m.bad_exchange;
      t.bad_call += m.bad_call;
      t.nil += m.nil;
      t.valid += m.valid;
      t.penalty += m.penalty;
      t.qso_points += m.QSOPoints();
      (mode == 0 ? t.cw_qso_points : t.phone_qso_points) += m.QSOPoints();
    }
  }
  t.mults = t.zone_mults + t.society_mults;
  t.final_score = t.mults * t.qso_points;
  return t;
}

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
