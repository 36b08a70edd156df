#include "logs/log_index.h"

#include <algorithm>
#include <unordered_set>

#include "platform/ordered_work.h"

namespace zelk {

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
  index.roots_on.reserve(records.size());
  for (uint32_t k = 0; k < records.size(); ++k) {
    const QSORecord& r = records[k];
    const NumberedCall& call = numbers[distinct.of_record[k]];
    const uint8_t band_mode = BandModeOf(r.band, r.mode);
    index.minutes.push_back(r.minute);
    index.band_modes.push_back(band_mode);
    index.calls.push_back(call.call);
    index.roots_on.emplace_back(RootOnKey(call.root, band_mode), k);
  }
  // Sorted by key, then record: the first of each key is kept.
  std::sort(index.roots_on.begin(), index.roots_on.end());
  index.roots_on.erase(
      std::unique(index.roots_on.begin(), index.roots_on.end(),
                  [](const auto& a, const auto& b) { return a.first == b.first; }),
      index.roots_on.end());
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
  std::vector<Numbered> numbered(missing.size());
  RunInOrder<LogCalls>(
      threads, missing.size(), [&](size_t i) { return DistinctCalls((*missing[i])->records); },
      [&](size_t i, LogCalls& distinct) {
        numbered[i].numbers = NumberDistinctCalls(calls_, (*missing[i])->records, distinct);
        numbered[i].distinct = std::move(distinct);
        return true;
      });
  RunInOrder<LogIndex>(
      threads, missing.size(),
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
  const uint64_t key = RootOnKey(root, band_mode);
  auto it = std::lower_bound(index.roots_on.begin(), index.roots_on.end(),
                             std::pair<uint64_t, uint32_t>(key, 0));
  return it != index.roots_on.end() && it->first == key ? int(it->second) : -1;
}

}  // namespace zelk
