// verdicts\CLOCKS.csv: the clock estimate of every log, written by command
// A with answer A (all logs) when the working directory holds verdicts\.
#pragma once

#include <string>
#include <vector>

#include "checks/clock_estimate.h"
#include "commands/report_log_list.h"

namespace zelk {

struct Program;

// The table: the header row call, matched, median_minutes, spread_minutes,
// flagged, then one row per estimate; the minutes with one decimal, empty
// when nothing matched.
std::string ClockTable(const std::vector<ClockEstimate>& estimates);

// After the batch: every log of `logs` that has a binary log, in the order
// of their calls (upper-cased), estimated and written whole. Nothing
// without verdicts\.
void WriteClockFile(Program& p, const LogList& logs);

}  // namespace zelk
