// One line of SCORES.TXT: the figures of a Log Check Report read back from
// its text (valid QSOs per band and mode, multipliers per band, QSO points,
// final score and error rate).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "report/score_figures.h"

namespace zelk {

// Every count is held in 32 bits, so that whatever number a report line
// holds (a whole number read from a file is at most 32 bits) is kept whole.
struct ScoreRecord {
  std::string call;  // the last word of the report's title line
  // Per band (160 m to 10 m) and mode (CW, phone): the VALID QSOs column.
  std::array<std::array<int32_t, kScoredModes>, kContestBands> valid_count{};
  std::array<int32_t, kContestBands> zone_mult_count{};
  std::array<int32_t, kContestBands> society_mult_count{};
  int64_t total_valid = 0;  // sum of valid_count
  int64_t total_mults = 0;  // sum of both multiplier counts
  int32_t total_qso_points = 0;
  int32_t final_score = 0;
  double error_rate = 0;
};

// Reads a report's lines: the call is the last word of the first line (the
// title line); after it, the multiplier block after "MULTIPLIER
// CALCULATION", the score table after "BAND/MODE" (each up to its first
// empty line) and the "Total QSO Points = ", "Final score = " and
// "Error rate = " lines. A figure without its line stays 0. Lines are read
// in their first 255 characters.
ScoreRecord ReadScoreRecord(const std::vector<std::string>& lines);

// The header line of SCORES.TXT.
std::string ScoresHeader();

// The record's line of SCORES.TXT.
std::string ScoresLine(const ScoreRecord& record);

}  // namespace zelk
