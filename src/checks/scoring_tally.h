// The counts of one scoring run: per contest band and mode the columns of the
// score table, per band the multipliers worked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logs/qso_record.h"

namespace zelk {

inline constexpr int kContestBands = 6;   // Band160 to Band10
inline constexpr int kScoredModes = 2;    // CW, Phone
// A band's room for multipliers: every zone the conversion can give (-1 and
// 0 to 99), and 75 societies.
inline constexpr size_t kMaxBandZoneMults = 101;
inline constexpr size_t kMaxBandSocietyMults = 75;

struct ModeTally {
  int16_t raw = 0;
  int16_t dupe = 0;
  int16_t bad_exchange = 0;
  int16_t bad_call = 0;
  int16_t nil = 0;
  int16_t valid = 0;           // valid QSOs that are not zero-point QSOs
  int16_t penalty = 0;         // busted calls and not-in-logs
  int32_t penalty_points = 0;  // the points of those penalised QSOs
  int32_t points_sum = 0;      // the points of the valid QSOs
  int32_t QSOPoints() const { return points_sum - penalty_points; }
};

struct BandTally {
  std::array<ModeTally, kScoredModes> modes;
  std::vector<int8_t> zone_mults;         // in order of first appearance
  std::vector<std::string> society_mults;  // in order of first appearance
};

struct ScoreTally {
  std::array<BandTally, kContestBands> bands;
  int32_t zero_point_count = 0;
};

// Sums over all bands and modes.
struct ScoreTotals {
  int32_t zone_mults = 0, society_mults = 0, mults = 0;
  int32_t raw = 0, dupe = 0, bad_exchange = 0, bad_call = 0, nil = 0, valid = 0,
          penalty = 0;
  int32_t qso_points = 0, cw_qso_points = 0, phone_qso_points = 0;
  int32_t final_score = 0;
};
ScoreTotals SumTally(const ScoreTally& tally);

// The tally of the QSO's band and mode; both must be contest ones.
ModeTally& TallyOf(ScoreTally& tally, const QSORecord& q);

// Adds the society received in q, or else its zone, to the multipliers of
// its band unless worked there already. A distinct society or zone beyond
// the band's room is a limit the log meets (LogLimitMet: "Ran out of room
// for SocietyMults" / "Ran out of room for ITUZoneMults"); a zone can only
// go beyond it in a binary log that no conversion wrote.
void AddMultiplier(ScoreTally& tally, const QSORecord& q);

}  // namespace zelk
