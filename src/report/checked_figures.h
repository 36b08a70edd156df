// What the published results take from a Log Check Report beside its score
// record: the score table's every column, the claimed score of the closing
// block, the station's own exchange from the header and the count of
// uniques. Each figure is the report's own, read back from its text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/score_figures.h"

namespace zelk {

// The score table's columns, in the order of its header.
enum ScoreColumn {
  kRawColumn, kDupeColumn, kBadExchangeColumn, kBadCallColumn, kNotInLogColumn,
  kValidColumn, kPenaltyColumn, kQSOPointsColumn, kScoreColumns
};
using ScoreCells = std::array<int32_t, kScoreColumns>;

// A band and mode row of the score table ("   20SSB  ...").
struct ScoreTableRow {
  int band = 0;  // 0 for 160 m to 5 for 10 m
  int mode = 0;  // 0 for CW, 1 for phone
  ScoreCells cells{};
};

struct CheckedFigures {
  std::vector<ScoreTableRow> rows;  // in the table's order
  ScoreCells total{};               // the TOTAL row; zeros without one
  // "   Claimed score = N": the receipt's score before checking.
  std::optional<int32_t> claimed_score;
  // The header's own exchange: the society sent (a headquarters station),
  // or none, and the zone the station is scored in; 0 when not found.
  std::string sent_society;
  int32_t zone = 0;
  int32_t uniques = 0;  // the callsign check's "is unique" lines
};

// Reads the report's lines as the score record's reader does: the score
// table from the line after its header's rule up to its first empty line.
CheckedFigures ReadCheckedFigures(const std::vector<std::string>& lines);

}  // namespace zelk
