// Counting one scoring run into the score figures (report/score_figures.h).
#pragma once

#include <cstddef>

#include "logs/qso_record.h"
#include "report/score_figures.h"

namespace zelk {

struct Program;

inline constexpr size_t kMaxBandMults = 75;

// The tally of the QSO's band and mode; both must be contest ones.
ModeTally& TallyOf(ScoreTally& tally, const QSORecord& q);

// Adds the society received in q, or else its zone, to the multipliers of
// its band unless worked there already. A 76th distinct society or zone of
// one band is a fatal stop ("Ran out of room for SocietyMults" /
// "Ran out of room for ITUZoneMults").
void AddMultiplier(Program& p, ScoreTally& tally, const QSORecord& q);

}  // namespace zelk
