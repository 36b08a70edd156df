// A compact index of a parsed log for the searches that run over other logs
// again and again (the cross check): each record's minute, band and mode and
// call number side by side in small arrays, and the set of root calls on
// each band and mode. It is made once per parsed log and kept with it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <algorithm>
#include <vector>

#include "logs/binary_log.h"
#include "logs/call_table.h"
#include "logs/distinct_calls.h"

namespace zelk {

// How many records of a log whose minutes are in ascending order come
// before each minute: where the records around a minute lie, known without
// looking at them.
struct MinuteCounts {
  int first_minute = 0;
  // below[m - first_minute]: the records whose minute is below m, for m from
  // the first record's minute to the last one's + 1; empty where not made.
  std::vector<uint16_t> below;

  int Below(int minute) const {
    if (minute <= first_minute) return 0;
    const size_t k = size_t(minute - first_minute);
    return k < below.size() ? below[k] : below.back();
  }
};

// The counts of `minutes`; none when they are not in ascending order or
// span more than a few days (where the counts would outgrow the records).
MinuteCounts CountMinutes(std::span<const int16_t> minutes);

struct LogIndex {
  std::vector<int16_t> minutes;
  bool minutes_ascending = true;  // each minute at least the one before
  MinuteCounts minute_counts;
  std::vector<uint8_t> band_modes;  // BandModeOf of each record
  std::vector<uint32_t> calls;      // the number of each record's call
  // The first record of every root's CallOnKey: an open-addressing table of
  // key << 16 | record (kFreeSlot where free), a power of two at least
  // twice the records long, so that a lookup is a probe or two and making
  // it needs no sort.
  std::vector<uint64_t> roots_on;
  static constexpr uint64_t kFreeSlot = UINT64_MAX;
  // The same for every call's own CallOnKey: where the search finds it near
  // a minute it needs not go through the entries there.
  std::vector<uint64_t> calls_on;
};

inline uint8_t BandModeOf(BandType band, ModeType mode) {
  return uint8_t(uint8_t(band) * 8 + uint8_t(mode));
}
// A call number (or a root call's number) on a band and mode.
inline uint64_t CallOnKey(uint32_t call, uint8_t band_mode) {
  return uint64_t(call) << 8 | band_mode;
}

LogIndex MakeLogIndex(CallTable& calls, std::span<const QSORecord> records);

// MakeLogIndex in two parts, so that only the numbering needs the table:
// the distinct calls' numbers (and their root calls' numbers), given in
// the order the walk through the records would give them, then the index
// made of those numbers, which any thread may do.
struct NumberedCall {
  uint32_t call;
  uint32_t root;
};
std::vector<NumberedCall> NumberDistinctCalls(CallTable& calls, std::span<const QSORecord> records,
                                              const LogCalls& distinct);
LogIndex IndexOfNumberedCalls(std::span<const QSORecord> records, const LogCalls& distinct,
                              std::span<const NumberedCall> numbers);

// The first record on the band and mode whose call has `root` (a call
// number) as its root call; -1 when there is none.
int FirstWithRootOn(const LogIndex& index, uint32_t root, uint8_t band_mode);
// The first record on the band and mode whose call is `call` (a call
// number); -1 when there is none.
int FirstWithCallOn(const LogIndex& index, uint32_t call, uint8_t band_mode);

// The minute of record `record`: from the minute counts where they are made
// and the record lies within a few minutes of `near` (the counts there are
// what a search near that minute has just read), else from the minutes.
int MinuteOfRecord(const LogIndex& index, size_t record, int near);

// The index of each parsed log, made when first asked for; the call numbers
// of all of them come from one table.
class LogIndexCache {
 public:
  const LogIndex& Get(const std::shared_ptr<const BinaryLog>& log);
  // Makes the indexes of `logs` that are not made yet, as Get in turn would
  // (the calls numbered in the same order), the parts that need no table on
  // `threads` threads.
  void MakeMissing(std::span<const std::shared_ptr<const BinaryLog>> logs, int threads);
  CallTable& Calls() { return calls_; }

 private:
  struct Entry {
    std::shared_ptr<const BinaryLog> log;  // keeps the key's log alive
    LogIndex index;
  };
  CallTable calls_;
  std::unordered_map<const BinaryLog*, Entry> entries_;
};

}  // namespace zelk
