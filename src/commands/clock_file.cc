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
  // Each log with its upper-cased call, the order of the rows.
  std::vector<std::pair<std::string, ClockLog>> by_call;
  for (const LogListEntry& entry : logs) {
    // The batch has just read each of them: the parsed-log cache has them.
    if (entry.qso_count > 0 && p.fs.Exists(BinaryLogName(entry.call)))
      by_call.push_back(
          {UpperCase(entry.call), {entry.call, p.lists.cache.Get(p.fs, entry.call)}});
  }
  std::stable_sort(by_call.begin(), by_call.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ClockLog> clock_logs;
  clock_logs.reserve(by_call.size());
  for (auto& [upper, log] : by_call) clock_logs.push_back(std::move(log));
  p.fs.WriteFile(kClockFile, ClockTable(EstimateClocks(clock_logs, p.lists.indexes, p.threads)));
}

}  // namespace zelk
