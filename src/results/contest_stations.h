// The stations of a checked contest: one row for each report of rpt\, with
// its Cabrillo log's header, read on several threads.
#pragma once

#include <vector>

#include "platform/file_system.h"
#include "reference/country_table.h"
#include "results/station_row.h"

namespace zelk {

// The rows in the reports' directory order; none when rpt\ holds no report.
// Throws IoFailure when a report that is listed cannot be read.
std::vector<StationRow> ReadContestStations(const FileSystem& fs, const CountryTable& countries,
                                            int threads);

// A report's lines; throws IoFailure when it cannot be read.
std::vector<std::string> ReadReportLines(const FileSystem& fs, std::string_view call);

}  // namespace zelk
