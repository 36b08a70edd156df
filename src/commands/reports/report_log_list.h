// The list of logs a batch of reports works through, biggest first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

struct Session;

struct LogListEntry {
  std::string call;       // base name of logs\CALL.log, up to 12 characters
  int16_t qso_count = 0;  // from its binary log; 0 when none could be made
};

// Every qualifying log is listed: the list is not limited to the 4200 entries
// that a fixed block once held, so a big contest never leaves logs unchecked.
using LogList = std::vector<LogListEntry>;

// True when rpt\CALL.rpt is missing or older than logs\CALL.log (it then
// says "Found older .RPT file for CALL."). A report without its Cabrillo log
// is a fatal stop.
bool ReportNeedsUpdate(Session& p, std::string_view call);

// The logs of logs\*.log in directory order, skipping names that begin with
// "#", those that are no team station when `zelk_only`, and those with a
// current report when `only_without_current_reports`. Each gets the QSO
// count of its binary log (converting the Cabrillo log when needed), and the
// list is sorted by count, largest first, equal counts in directory order.
// `already_current`, when given, receives the count of logs left out for
// their current report. A log whose conversion meets a limit is skipped
// (SkipLogAtLimit) and left out; `skipped`, when given, receives their count.
LogList GatherLogList(Session& p, bool only_without_current_reports, bool zelk_only,
                      int* already_current = nullptr, int* skipped = nullptr);

}  // namespace zelk
