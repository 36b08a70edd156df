// The web site of the results: index.html (every station by category,
// sortable and filtered in the page, the team and HQ stations in tables of
// their own) and a page per station (summary, QSOs and multipliers per band
// and mode, charts, the QSOs that lost credit and the report's text), made
// from Mustache templates with every text escaped. The pages need nothing
// from outside: they work opened from disk and from any web server.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "logs/date_table.h"
#include "platform/file_system.h"
#include "results/output_directory.h"
#include "results/site_templates.h"
#include "results/station_row.h"
#include "results/verdict_tables.h"

namespace zelk {

struct SiteInput {
  std::string title;  // TITLE.DAT's line; empty without it
  const std::vector<StationRow>& rows;
  const std::vector<VerdictTable>& tables;  // the verdict table of each row
  const ClockTable& clocks;
  const std::map<std::string, FileStatus, std::less<>>& reports;  // by call
  bool with_verdicts = false;  // verdicts\ was there
};

// "stations/CALL.html"; empty for a call that cannot name a file (one
// holding "/", "\", "?", "*" or a NUL, or equal to "." or ".."), which
// gets no page.
std::string StationPageName(std::string_view call);

// Writes index.html and the station pages into `out`, the pages on up to
// `threads` threads; each station's report is read again.
void WriteSite(const FileSystem& fs, const StagedDirectory& out, const SiteTemplates& templates,
               const SiteInput& input, int threads);

}  // namespace zelk
