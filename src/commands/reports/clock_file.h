// verdicts\CLOCKS.csv: the clock estimate of every log, written by command
// A with answer A (all logs) when the working directory holds verdicts\.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/clock_estimate.h"
#include "checks/clock_plan.h"
#include "checks/prepared_log.h"
#include "commands/reports/report_log_list.h"
#include "logs/binary_log.h"

namespace zelk {

struct Session;

// The table: the header row call, matched, median_minutes, spread_minutes,
// flagged, then one row per estimate; the minutes with one decimal, empty
// when nothing matched.
std::string ClockTable(const std::vector<ClockEstimate>& estimates);

// As a batch of `logs` starts, with the work made ahead read (`batch`):
// the plan of the estimate of the logs that the batch read. Nothing without
// verdicts\.
std::optional<ClockPlan> PlanClockFile(Session& p, const LogList& logs,
                                       const CheckBatchLogs& batch);

// What a batch's turns loaded: by entry of its log list, the log loaded for
// its check (null where none was), and the binary and Cabrillo logs' change
// stamps (LogFileStamps) taken before the first turn.
struct BatchLoads {
  std::pair<uint64_t, uint64_t> stamps;
  std::vector<std::shared_ptr<const BinaryLog>> logs;
};

// After the batch: every log of `logs` that has a binary log, in the order
// of their calls (upper-cased), estimated and written whole. The contacts
// `made` as the batch went by `plan` (if any) are taken when they were made
// on the very logs estimated. The logs that the turns `loaded` are taken
// while no binary or Cabrillo log has changed since the first turn. Nothing
// without verdicts\.
void WriteClockFile(Session& p, const LogList& logs, const ClockPlan* plan,
                    MadeClockContacts& made, const BatchLoads& loaded);

}  // namespace zelk
