#include "commands/clock_file.h"

#include <algorithm>

#include "logs/binary_log.h"
#include "platform/working_files.h"
#include "program.h"
#include "text/csv.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {

std::string ClockTable(const std::vector<ClockEstimate>& estimates) {
  std::string table =
      CsvRow({"call", "matched", "median_minutes", "spread_minutes", "flagged"});
  for (const ClockEstimate& e : estimates) {
    const bool any = e.matched > 0;
    table += CsvRow({e.call, std::to_string(e.matched), any ? FormatReal(e.median, 0, 1) : "",
                     any ? FormatReal(e.spread, 0, 1) : "", e.flagged ? "yes" : "no"});
  }
  return table;
}

void WriteClockFile(Program& p, const LogList& logs) {
  if (!p.fs.DirectoryExists(kVerdictDirectory)) return;
  std::vector<ClockLog> clock_logs;
  for (const LogListEntry& entry : logs) {
    // The batch has just read each of them: the parsed-log cache has them.
    if (entry.qso_count > 0 && p.fs.Exists(BinaryLogName(entry.call)))
      clock_logs.push_back({entry.call, p.lists.cache.Get(p.fs, entry.call)});
  }
  std::stable_sort(clock_logs.begin(), clock_logs.end(),
                   [](const ClockLog& a, const ClockLog& b) {
                     return UpperCase(a.call) < UpperCase(b.call);
                   });
  p.fs.WriteFile(kClockFile, ClockTable(EstimateClocks(clock_logs)));
}

}  // namespace zelk
