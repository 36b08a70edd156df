// The stations of a checked contest: one row for each report of rpt\, with
// its Cabrillo log's header, read on several threads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "reference/country_table.h"
#include "results/station_row.h"

namespace zelk {

struct ContestStations {
  std::vector<StationRow> rows;  // in the reports' directory order
  // Each row's report, found once, so that the pages read it again on any
  // thread without a look at the directory.
  std::map<std::string, FileStatus, std::less<>> reports;
};

// None when rpt\ holds no report. Throws IoFailure when a report that is
// listed cannot be read.
ContestStations ReadContestStations(const FileSystem& fs, const CountryTable& countries,
                                    int threads);

// A report's lines; throws IoFailure when it cannot be read.
std::vector<std::string> ReadReportLines(const FileSystem& fs, const FileStatus& report);

}  // namespace zelk
