#include "logs/log_index.h"

#include <algorithm>
#include <unordered_set>

#include "platform/ordered_work.h"

namespace zelk {
namespace {

static_assert(kMaxRecords <= 0xFFFF, "a record's place takes the low 16 bits of an entry");

// The slot of `key` in a roots_on or calls_on table: the one holding it, or
// the free one where it would go.
size_t SlotOf(const std::vector<uint64_t>& table, uint64_t key) {
  const size_t mask = table.size() - 1;
  for (size_t slot = size_t((key * 0x9E3779B97F4A7C15u) >> 40) & mask;; slot = (slot + 1) & mask)
    if (table[slot] == LogIndex::kFreeSlot || table[slot] >> 16 == key) return slot;
}

// Records come in order: a key already held keeps its first record.
void KeepFirst(std::vector<uint64_t>& table, uint64_t key, uint32_t record) {
  uint64_t& slot = table[SlotOf(table, key)];
  if (slot == LogIndex::kFreeSlot) slot = key << 16 | record;
}

int FirstOf(const std::vector<uint64_t>& table, uint64_t key) {
  if (table.empty()) return -1;
  const uint64_t held = table[SlotOf(table, key)];
  return held == LogIndex::kFreeSlot ? -1 : int(held & 0xFFFF);
}

// The widest span of minutes that counts are made for: four days.
constexpr int kMaxCountedSpan = 4 * 24 * 60;

}  // namespace

MinuteCounts CountMinutes(std::span<const int16_t> minutes) {
  MinuteCounts counts;
  if (minutes.empty() || !std::is_sorted(minutes.begin(), minutes.end()) ||
      minutes.back() - minutes.front() > kMaxCountedSpan)
    return counts;
  counts.first_minute = minutes.front();
  counts.below.resize(size_t(minutes.back() - minutes.front() + 2));
  size_t k = 0;
  for (size_t m = 0; m < counts.below.size(); ++m) {
    while (k < minutes.size() && minutes[k] - counts.first_minute < int(m)) ++k;
    counts.below[m] = uint16_t(k);
  }
  return counts;
}

std::vector<NumberedCall> NumberDistinctCalls(CallTable& calls, std::span<const QSORecord> records,
                                              const LogCalls& distinct) {
  // A call met again gets no new number, so numbering each at its first
  // record gives every number as the walk through all records would.
  std::vector<NumberedCall> numbers;
  numbers.reserve(distinct.first_records.size());
  for (size_t d = 0; d < distinct.first_records.size(); ++d) {
    const uint32_t call =
        calls.Number(records[distinct.first_records[d]].call.view(), distinct.hashes[d]);
    numbers.push_back({call, calls.RootNumber(call)});
  }
  return numbers;
}

LogIndex IndexOfNumberedCalls(std::span<const QSORecord> records, const LogCalls& distinct,
                              std::span<const NumberedCall> numbers) {
  LogIndex index;
  index.minutes.reserve(records.size());
  index.band_modes.reserve(records.size());
  index.calls.reserve(records.size());
  size_t size = 16;
  while (size < 2 * records.size()) size *= 2;
  index.roots_on.assign(size, LogIndex::kFreeSlot);
  index.calls_on.assign(size, LogIndex::kFreeSlot);
  for (uint32_t k = 0; k < records.size(); ++k) {
    const QSORecord& r = records[k];
    const NumberedCall& call = numbers[distinct.of_record[k]];
    const uint8_t band_mode = BandModeOf(r.band, r.mode);
    if (k > 0 && r.minute < index.minutes.back()) index.minutes_ascending = false;
    index.minutes.push_back(r.minute);
    index.band_modes.push_back(band_mode);
    index.calls.push_back(call.call);
    KeepFirst(index.roots_on, CallOnKey(call.root, band_mode), k);
    KeepFirst(index.calls_on, CallOnKey(call.call, band_mode), k);
  }
  index.minute_counts = CountMinutes(index.minutes);
  return index;
}

LogIndex MakeLogIndex(CallTable& calls, std::span<const QSORecord> records) {
  const LogCalls distinct = DistinctCalls(records);
  return IndexOfNumberedCalls(records, distinct, NumberDistinctCalls(calls, records, distinct));
}

const LogIndex& LogIndexCache::Get(const std::shared_ptr<const BinaryLog>& log) {
  auto it = entries_.find(log.get());
  if (it == entries_.end())
    it = entries_.emplace(log.get(), Entry{log, MakeLogIndex(calls_, log->records)}).first;
  return it->second.index;
}

void LogIndexCache::MakeMissing(std::span<const std::shared_ptr<const BinaryLog>> logs,
                                int threads) {
  std::vector<const std::shared_ptr<const BinaryLog>*> missing;
  std::unordered_set<const BinaryLog*> seen;
  for (const std::shared_ptr<const BinaryLog>& log : logs)
    if (!entries_.contains(log.get()) && seen.insert(log.get()).second) missing.push_back(&log);
  // The distinct calls on the threads, numbered in turn on this one; then
  // the indexes of those numbers on the threads, while the table stands.
  struct Numbered {
    LogCalls distinct;
    std::vector<NumberedCall> numbers;
  };
  // A log's part is small work: the threads take logs by the piece.
  constexpr size_t kPiece = 32;
  std::vector<Numbered> numbered(missing.size());
  RunInOrderInPieces<LogCalls>(
      threads, missing.size(), kPiece,
      [&](size_t i) { return DistinctCalls((*missing[i])->records); },
      [&](size_t i, LogCalls& distinct) {
        numbered[i].numbers = NumberDistinctCalls(calls_, (*missing[i])->records, distinct);
        numbered[i].distinct = std::move(distinct);
        return true;
      });
  RunInOrderInPieces<LogIndex>(
      threads, missing.size(), kPiece,
      [&](size_t i) {
        return IndexOfNumberedCalls((*missing[i])->records, numbered[i].distinct,
                                    numbered[i].numbers);
      },
      [&](size_t i, LogIndex& index) {
        entries_.emplace(missing[i]->get(), Entry{*missing[i], std::move(index)});
        numbered[i] = {};
        return true;
      });
}

int FirstWithRootOn(const LogIndex& index, uint32_t root, uint8_t band_mode) {
  return FirstOf(index.roots_on, CallOnKey(root, band_mode));
}

int FirstWithCallOn(const LogIndex& index, uint32_t call, uint8_t band_mode) {
  return FirstOf(index.calls_on, CallOnKey(call, band_mode));
}

int MinuteOfRecord(const LogIndex& index, size_t record, int near) {
  const MinuteCounts& counts = index.minute_counts;
  if (counts.below.size() < 2) return index.minutes[record];
  // The minute m with Below(m) <= record < Below(m + 1), looked for a few
  // minutes either way from `near`.
  constexpr int kReach = 16;
  const int last = counts.first_minute + int(counts.below.size()) - 2;
  const int k = int(record);
  int m = std::clamp(near, counts.first_minute, last);
  for (int step = 0; step <= kReach; ++step) {
    if (counts.Below(m) > k) {
      --m;
    } else if (counts.Below(m + 1) <= k) {
      ++m;
    } else {
      return m;
    }
  }
  return index.minutes[record];
}

}  // namespace zelk
