// contest.sqlite: the results for the committee's own questions, through
// SQLite: the stations (the results table's rows), every verdict row of
// every log with the log's call, the clock estimate, indexes on the calls
// and views for the usual questions.
#pragma once

#include <filesystem>
#include <vector>

#include "results/station_row.h"
#include "results/verdict_tables.h"

namespace zelk {

// Writes a new database at `path` (which must not exist). `tables` holds
// the verdict table of each row's call, in the rows' order; `clocks` the
// clock estimate (no rows without one). Throws IoFailure when SQLite fails.
void WriteContestDatabase(const std::filesystem::path& path, const std::vector<StationRow>& rows,
                          const std::vector<const VerdictTable*>& tables,
                          const ClockTable& clocks);

}  // namespace zelk
