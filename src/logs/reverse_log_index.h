// Many reverse logs from one pass over the binary logs.
//
// CreateReverseLog reads every binary log for each station it is asked
// about, which for the thousands of possible calls of a whole contest means
// thousands of passes. The index reads each log once and keeps, for every
// root call worked, what each log would contribute to that call's reverse
// log, so that each reverse log is then written at once, the same file byte
// for byte.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "logs/qso_record.h"

namespace zelk {

struct LogContext;

struct ReverseLogIndex {
  // Root call -> the first QSO with it of each log, in directory order, its
  // Call replaced by the name of the log that holds it.
  std::unordered_map<std::string, std::vector<QSORecord>> first_qsos;
};

// Reads every bwr\*.bwr as CreateReverseLog does (names beginning with "#"
// skipped, a log that cannot be made current skipped, each loaded through
// the SearchList). The index holds while the binary logs stay as they are.
ReverseLogIndex BuildReverseLogIndex(LogContext& p);

// CreateReverseLog(call, quiet) from the index: the same file, the same
// count returned, the TargetList count 0 afterwards.
int CreateReverseLogFromIndex(LogContext& p, const ReverseLogIndex& index,
                              std::string_view call);

}  // namespace zelk
