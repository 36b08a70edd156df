#include "logs/log_index.h"

#include <algorithm>

namespace zelk {

LogIndex MakeLogIndex(CallTable& calls, std::span<const QSORecord> records) {
  LogIndex index;
  index.minutes.reserve(records.size());
  index.band_modes.reserve(records.size());
  index.calls.reserve(records.size());
  for (uint32_t k = 0; k < records.size(); ++k) {
    const QSORecord& r = records[k];
    const uint32_t call = calls.Number(r.call.view());
    const uint8_t band_mode = BandModeOf(r.band, r.mode);
    index.minutes.push_back(r.minute);
    index.band_modes.push_back(band_mode);
    index.calls.push_back(call);
    index.roots_on.emplace_back(RootOnKey(calls.RootNumber(call), band_mode), k);
  }
  // Sorted by key, then record: the first of each key is kept.
  std::sort(index.roots_on.begin(), index.roots_on.end());
  index.roots_on.erase(
      std::unique(index.roots_on.begin(), index.roots_on.end(),
                  [](const auto& a, const auto& b) { return a.first == b.first; }),
      index.roots_on.end());
  return index;
}

const LogIndex& LogIndexCache::Get(const std::shared_ptr<const BinaryLog>& log) {
  auto it = entries_.find(log.get());
  if (it == entries_.end())
    it = entries_.emplace(log.get(), Entry{log, MakeLogIndex(calls_, log->records)}).first;
  return it->second.index;
}

int FirstWithRootOn(const LogIndex& index, uint32_t root, uint8_t band_mode) {
  const uint64_t key = RootOnKey(root, band_mode);
  auto it = std::lower_bound(index.roots_on.begin(), index.roots_on.end(),
                             std::pair<uint64_t, uint32_t>(key, 0));
  return it != index.roots_on.end() && it->first == key ? int(it->second) : -1;
}

}  // namespace zelk
