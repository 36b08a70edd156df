#include "logs/distinct_calls.h"

#include <string_view>

#include "logs/call_table.h"

namespace zelk {

LogCalls DistinctCalls(std::span<const QSORecord> records) {
  LogCalls distinct;
  distinct.of_record.reserve(records.size());
  // Open addressing over the log's own calls: a table of at least twice as
  // many places as records, each holding a call's index (or none).
  size_t size = 16;
  while (size < 2 * records.size()) size *= 2;
  constexpr uint32_t kFree = UINT32_MAX;
  std::vector<uint32_t> places(size, kFree);
  for (uint32_t i = 0; i < records.size(); ++i) {
    const std::string_view call = records[i].call.view();
    const uint32_t hash = CallTable::HashOf(call);
    size_t place = hash & (size - 1);
    while (places[place] != kFree && records[distinct.first_records[places[place]]].call != call)
      place = (place + 1) & (size - 1);
    if (places[place] == kFree) {
      places[place] = uint32_t(distinct.first_records.size());
      distinct.first_records.push_back(i);
      distinct.hashes.push_back(hash);
    }
    distinct.of_record.push_back(places[place]);
  }
  return distinct;
}

}  // namespace zelk
