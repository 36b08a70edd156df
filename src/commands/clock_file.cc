/*
 * Writes the table of clock estimates for the contest's logs, working from the contacts the logs
 * have in common. The search for those contacts can be planned ahead from a batch of logs already
 * read. WriteClockFile then joins the planned results, or searches afresh when there is no usable
 * plan. Both do nothing when the verdict directory does not exist.
 */
#include "commands/clock_file.h"

#include "logs/binary_log.h"
#include "platform/working_files.h"
#include "program.h"
#include "text/callsign.h"
#include "text/csv.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {

std::string ClockTable(const std::vector<ClockEstimate>& estimates) {
  std::string table =
      CsvRow({"call", "matched", "median_minutes", "spread_minutes", "flagged"});
  for (const ClockEstimate& e : estimates) {
    // Without matched contacts the two figures stay empty, so that they are not read as a clock
    // that is exactly right.
    const bool any = e.matched > 0;
    table += CsvRow({e.call, std::to_string(e.matched), any ? FormatReal(e.median, 0, 1) : "",
                     any ? FormatReal(e.spread, 0, 1) : "", e.flagged ? "yes" : "no"});
  }
  return table;
}

std::optional<ClockPlan> PlanClockFile(Program& p, const LogList& logs,
                                       const CheckBatchLogs& batch) {
  if (!p.fs.DirectoryExists(kVerdictDirectory)) return std::nullopt;
  std::vector<ClockLog> clock_logs;
  for (const LogListEntry& entry : logs) {
    // The batch is keyed by the cut call in upper case. Logs without QSOs or not in the batch are
    // left out of the plan.
    const auto read = batch.by_call.find(UpperCase(CutCall(entry.call)));
    if (entry.qso_count > 0 && read != batch.by_call.end())
      clock_logs.push_back({entry.call, read->second.log});
  }
  PutInClockOrder(clock_logs);
  // Gathered after the sorting, so that indexes[i] belongs to clock_logs[i]. The calls were all
  // found in the batch above, so at() does not throw.
  std::vector<const LogIndex*> indexes;
  indexes.reserve(clock_logs.size());
  for (const ClockLog& log : clock_logs)
    indexes.push_back(batch.by_call.at(UpperCase(CutCall(log.call))).index);
  return PlanClockContacts(std::move(clock_logs), std::move(indexes), p.lists.indexes.Calls(),
                           batch.roots);
}

void WriteClockFile(Program& p, const LogList& logs, const ClockPlan* plan,
                    MadeClockContacts& made) {
  if (!p.fs.DirectoryExists(kVerdictDirectory)) return;
  std::vector<ClockLog> clock_logs;
  for (const LogListEntry& entry : logs) {
    // The batch has just read each of them: the parsed-log cache has them.
    if (entry.qso_count > 0 && p.fs.Exists(BinaryLogName(entry.call)))
      clock_logs.push_back({entry.call, p.lists.cache.Get(p.fs, entry.call)});
  }
  PutInClockOrder(clock_logs);
  std::optional<ClockContacts> found;
  if (plan) found = JoinPlannedContacts(*plan, made, clock_logs);
  // Reached without a plan, or when the join gives no result; the file is written in either case.
  if (!found) found = FindClockContacts(clock_logs, p.lists.indexes, p.threads);
  p.fs.WriteFile(kClockFile, ClockTable(EstimateClocks(*found, clock_logs, p.threads)));
}

}  // namespace zelk
