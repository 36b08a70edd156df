// Each log's clock, estimated from the QSOs that the other station's log
// holds too: a log kept with a wrong clock shows the same difference to
// nearly every other log, while copying errors scatter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "logs/binary_log.h"
#include "logs/log_index.h"

namespace zelk {

// A log of the contest: its call (the base name of logs\CALL.log) and its
// records. Other logs find it by the root call of the call they logged.
struct ClockLog {
  std::string call;
  std::shared_ptr<const BinaryLog> log;
};

struct ClockContacts;

struct ClockEstimate {
  std::string call;
  int matched = 0;      // QSOs that the other station's log holds too
  double median = 0;    // of this log's minute minus the other's
  double spread = 0;    // the interquartile range of those differences
  bool flagged = false; // the median 3 minutes or more off, at least 10 matched
};

// Matching looks kClockMatchWindow around a QSO's minute (search_windows.h,
// beside the cross check's window and the other searches').
inline constexpr double kClockFlagMinutes = 3;
inline constexpr int kClockFlagMatches = 10;

// One estimate per log, in the order given. A QSO is matched with the
// entry of the other station's log, on the same band and mode, that logged
// this log's root call at the nearest minute (the earlier of two equally
// near), when that is at most kClockMatchWindow away. QSOs without a time
// are left out, and so are dupes: of a log's QSOs with one station on one
// band and mode only the first timed one is matched. The calls are read by
// their numbers in `indexes`, the logs' indexes (made for those that have
// none yet). The work is shared by up to `threads` threads; the estimates
// are the same for any number.
std::vector<ClockEstimate> EstimateClocks(const std::vector<ClockLog>& logs,
                                          LogIndexCache& indexes, int threads);

// The same from the logs' contacts found already (FindClockContacts).
std::vector<ClockEstimate> EstimateClocks(const ClockContacts& found,
                                          const std::vector<ClockLog>& logs, int threads);

// The logs in the order of their estimates: by call, upper-cased, logs of
// one call in the order given.
void PutInClockOrder(std::vector<ClockLog>& logs);

// The p-quantile (0 to 1) of sorted values, interpolated linearly between
// neighbours; 0 for no values.
double Quantile(const std::vector<int>& sorted, double p);

}  // namespace zelk
