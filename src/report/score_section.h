// The text of the score section: multiplier lines, totals, the QSO table and
// the closing block of a report or a receipt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "report/score_figures.h"

namespace zelk {

// Per band from 160 m to 10 m, its zone line(s) then its society line(s):
// "160 Meters Zones (3 mults): 5 8 14", broken after the item that takes a
// line to 75 characters or more (72 for societies).
std::vector<std::string> MultiplierLines(const ScoreTally& tally);

// The empty line, the multiplier totals (the zero-point line only when there
// is one) and the empty line after them.
std::vector<std::string> MultiplierTotalLines(const ScoreTally& tally,
                                              const ScoreTotals& totals);

// Header, rows of the band/mode pairs worked, the rule, the TOTAL row and an
// empty line.
std::vector<std::string> QSOTableLines(const ScoreTally& tally,
                                       const ScoreTotals& totals);

// The report's closing block: claimed score (when above 0), final score,
// error rate, the CW and phone shares, and the valid QSO figure that the
// busts-in-other-logs section reads back.
std::vector<std::string> FinalReportLines(const ScoreTotals& totals,
                                          int32_t claimed_score);

// The receipt's closing line.
std::string ReceiptScoreLine(const ScoreTotals& totals);

}  // namespace zelk
