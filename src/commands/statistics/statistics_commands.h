// The country and hour statistics of the utility menu, written as text
// files for a spreadsheet.
#pragma once

#include "checks/program.h"

namespace zelk {

// Utility N: CTYDIST.TXT, for every binary log the share of its QSOs made
// with each report country, and an ALL line over all logs.
void CountryPercentageReport(Program& p);

// Utility E: CALL.cty, the share of one log's QSOs per country of the
// country table.
void CountryDistributionReport(Program& p);

// Utility I: QSOBYHR.TXT, the QSOs of all logs per contest hour and band.
void QSOByHourReport(Program& p);

}  // namespace zelk
