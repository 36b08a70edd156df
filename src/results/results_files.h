// results.csv and results.json: the results table's rows, one per report,
// under the same column names.
#pragma once

#include <string>
#include <vector>

#include "results/station_row.h"

namespace zelk {

// A header row, then one row per station; quoted where a field needs it,
// lines ended by CR LF, as the verdict tables are.
std::string ResultsCsv(const std::vector<StationRow>& rows);

// An array of one object per station; an empty cell is null.
std::string ResultsJson(const std::vector<StationRow>& rows);

// A JSON string of the text, in quotes.
std::string JsonString(std::string_view text);

}  // namespace zelk
