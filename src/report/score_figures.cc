/*
 * Adds the tallies of all bands and modes up into the report's totals, and makes the final score
 * from multipliers times QSO points.
 */
#include "report/score_figures.h"

namespace zelk {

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
  // Multipliers count per band: the same zone held on two bands counts twice.
  t.mults = t.zone_mults + t.society_mults;
  t.final_score = t.mults * t.qso_points;
  return t;
}

}  // namespace zelk
