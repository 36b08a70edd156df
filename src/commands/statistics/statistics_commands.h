// The country and hour statistics of the utility menu, written as text
// files for a spreadsheet.
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Utility N: CTYDIST.TXT, for every binary log the share of its QSOs made
// with each report country, and an ALL line over all logs.
void CountryPercentageReport(Session& p);

// Utility E: CALL.cty, the share of one log's QSOs per country of the
// country table.
void CountryDistributionReport(Session& p);

// Utility I: QSOBYHR.TXT, the QSOs of all logs per contest hour and band.
void QSOByHourReport(Session& p);

}  // namespace zelk
