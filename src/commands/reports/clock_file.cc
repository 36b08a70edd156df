/*
 * Estimates how far each log's clock is off and writes the result as a CSV table. PlanClockFile
 * prepares the contacts to compare from a batch's parsed logs, and WriteClockFile later joins what
 * was made from that plan, or searches for the contacts itself, before it estimates and writes.
 * Both do nothing when the verdict directory does not exist.
 */
#include "commands/reports/clock_file.h"

#include "commands/shell/session.h"
#include "logs/binary_log.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/csv.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {

std::string ClockTable(const std::vector<ClockEstimate>& estimates) {
  std::string table =
      CsvRow({"call", "matched", "median_minutes", "spread_minutes", "flagged"});
  for (const ClockEstimate& e : estimates) {
    // Without matched contacts there is no median or spread, so those cells stay empty and cannot
    // be mistaken for a measured 0.0.
    const bool any = e.matched > 0;
    table += CsvRow({e.call, std::to_string(e.matched), any ? FormatReal(e.median, 0, 1) : "",
                     any ? FormatReal(e.spread, 0, 1) : "", e.flagged ? "yes" : "no"});
  }
  return table;
}

std::optional<ClockPlan> PlanClockFile(Session& p, const LogList& logs,
                                       const CheckBatchLogs& batch) {
  if (!p.fs.DirectoryExists(kVerdictDirectory)) return std::nullopt;
  std::vector<ClockLog> clock_logs;
  for (const LogListEntry& entry : logs) {
    const auto read = batch.by_call.find(UpperCase(CutCall(entry.call)));
    if (entry.qso_count > 0 && read != batch.by_call.end())
      clock_logs.push_back({entry.call, read->second.log});
  }
  // Sorted before the indexes are collected, because the two vectors are passed on side by side
  // and entry i of one must belong to entry i of the other.
  PutInClockOrder(clock_logs);
  std::vector<const LogIndex*> indexes;
  indexes.reserve(clock_logs.size());
  for (const ClockLog& log : clock_logs)
    indexes.push_back(batch.by_call.at(UpperCase(CutCall(log.call))).index);
  return PlanClockContacts(std::move(clock_logs), std::move(indexes), p.lists.indexes.Calls(),
                           batch.roots);
}

void WriteClockFile(Session& p, const LogList& logs, const ClockPlan* plan,
                    MadeClockContacts& made, const BatchLoads& loaded) {
  if (!p.fs.DirectoryExists(kVerdictDirectory)) return;
  // A log that its turn loaded, its files found current then, is what
  // looking at them again would give while no log has changed since.
  const bool loads_hold =
      loaded.logs.size() == logs.size() && LogFileStamps(p.fs) == loaded.stamps;
  std::vector<ClockLog> clock_logs;
  for (size_t i = 0; i < logs.size(); ++i) {
    const LogListEntry& entry = logs[i];
    if (entry.qso_count <= 0) continue;
    // The loaded logs are matched to the list by position, which is why their sizes were compared
    // first. An entry without a loaded log falls through to the cache.
    if (loads_hold && loaded.logs[i]) {
      clock_logs.push_back({entry.call, loaded.logs[i]});
    } else if (p.fs.Exists(BinaryLogName(entry.call))) {
      // The batch has just read it: the parsed-log cache has it.
      clock_logs.push_back({entry.call, p.lists.cache.Get(p.fs, entry.call)});
    }
  }
  PutInClockOrder(clock_logs);
  std::optional<ClockContacts> found;
  if (plan) found = JoinPlannedContacts(*plan, made, clock_logs);
  // Reached without a plan, or when the join gives no result: the contacts are then searched for
  // from the logs themselves.
  if (!found) found = FindClockContacts(clock_logs, p.lists.indexes, p.threads);
  p.fs.WriteFile(kClockFile, ClockTable(EstimateClocks(*found, clock_logs, p.threads)));
}

}  // namespace zelk
