// The QSOs of a contest's logs as the clock estimate joins them: each timed
// QSO of one log with the station of another log, packed into one number
// that sorts by own log, other log, band and mode, then minute.
#pragma once

#include <cstdint>
#include <vector>

#include "checks/clock_estimate.h"
#include "logs/log_index.h"

namespace zelk {

using Contact = uint64_t;

inline constexpr int kClockLogBits = 20;  // more logs than any contest has

inline Contact GroupOf(uint64_t own, uint64_t other, uint64_t band, uint64_t mode) {
  return (own << 44) | (other << 24) | (band << 19) | (mode << 16);
}
inline uint32_t Own(Contact c) { return uint32_t(c >> 44); }
inline uint32_t Other(Contact c) { return uint32_t(c >> 24) & ((1u << kClockLogBits) - 1); }
inline Contact Group(Contact c) { return c & ~Contact{0xFFFF}; }
inline int Minute(Contact c) { return int(c & 0xFFFF); }

struct ClockContacts {
  // Every timed QSO whose worked station sent a log (the log named by the
  // root call of the call logged), sorted.
  std::vector<Contact> own;
  // The same QSOs filed under the other log (own and other log swapped),
  // sorted: the group of a log, another log, band and mode here holds the
  // other log's QSOs with this log's station on that band and mode.
  std::vector<Contact> partners;
  // Where each log's QSOs start in `own` and in `partners`, and the ends.
  std::vector<size_t> own_start, partner_start;
};

// A call whose root call names no log.
inline constexpr uint32_t kNoClockLog = UINT32_MAX;

// Sorts contacts in place (ascending).
void SortContacts(Contact* first, Contact* last);

// Log `own`'s timed QSOs with a station that sent a log, written from `out`
// on and sorted; returns where they end. `calls` are the call numbers of
// `records`, `log_of_call` gives by call number the log of its root call.
Contact* LogContacts(uint32_t own, const std::vector<QSORecord>& records,
                     const std::vector<uint32_t>& calls, const std::vector<uint32_t>& log_of_call,
                     Contact* out);

// The logs are worked on in runs of this many, one run a thread at a time.
inline constexpr size_t kClockLogsPerRun = 64;

// The calls are taken by their numbers in the logs' indexes (made here for a
// log that has none yet). The sorting runs on up to `threads` threads.
ClockContacts FindClockContacts(const std::vector<ClockLog>& logs, LogIndexCache& indexes,
                                int threads);

// The same from the contacts of each log (LogContacts), in the logs' order.
ClockContacts JoinClockContacts(const std::vector<std::vector<Contact>>& by_log);

}  // namespace zelk
