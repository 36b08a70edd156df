// Counting one scoring run into the score figures (report/score_figures.h).
#pragma once

#include <cstddef>

#include "logs/qso_record.h"
#include "report/score_figures.h"

namespace zelk {

// A band's room for multipliers: every zone the conversion can give (-1 and
// 0 to 99), and 75 societies.
inline constexpr size_t kMaxBandZoneMults = 101;
inline constexpr size_t kMaxBandSocietyMults = 75;

// The tally of the QSO's band and mode; both must be contest ones.
ModeTally& TallyOf(ScoreTally& tally, const QSORecord& q);

// Adds the society received in q, or else its zone, to the multipliers of
// its band unless worked there already. A distinct society or zone beyond
// the band's room is a limit the log meets (LogLimitMet: "Ran out of room
// for SocietyMults" / "Ran out of room for ITUZoneMults"); a zone can only
// go beyond it in a binary log that no conversion wrote.
void AddMultiplier(ScoreTally& tally, const QSORecord& q);

}  // namespace zelk
