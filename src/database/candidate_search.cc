#include "database/candidate_search.h"

#include <algorithm>

#include "text/callsign.h"

namespace zelk {
namespace {

uint32_t RootNumber(CandidateSearch& search, std::string_view root) {
  auto [it, added] =
      search.root_numbers.try_emplace(std::string(root), uint32_t(search.root_numbers.size()));
  if (added) search.samples.emplace_back();
  return it->second;
}

// Notes the log's first record for every root call, once per parsed log.
uint32_t LogNumber(CandidateSearch& search, const std::shared_ptr<const BinaryLog>& log) {
  auto [it, added] = search.log_numbers.try_emplace(log.get(), uint32_t(search.logs.size()));
  if (!added) return it->second;
  const uint32_t number = it->second;
  search.logs.push_back(log);
  const std::vector<QSORecord>& records = log->records;
  for (uint32_t i = 0; i < records.size(); ++i) {
    std::vector<CandidateSearch::Sample>& samples =
        search.samples[RootNumber(search, RootCall(CutCall(records[i].call.view())))];
    if (samples.empty() || samples.back().log != number) samples.push_back({number, i});
  }
  return number;
}

}  // namespace

void SampleLogs(CandidateSearch& search, CandidateList& list,
                std::span<const std::shared_ptr<const BinaryLog>> logs,
                CountryTable& countries) {
  // Where each parsed log stands in the batch (usually once).
  std::vector<std::vector<uint32_t>> places;
  for (uint32_t place = 0; place < logs.size(); ++place) {
    const uint32_t number = LogNumber(search, logs[place]);
    if (places.size() <= number) places.resize(search.logs.size());
    places[number].push_back(place);
  }
  struct Found {
    uint32_t place, record;  // where the search of the logs in turn meets it
    uint32_t candidate;
    bool operator<(const Found& o) const {
      return place != o.place ? place < o.place : record < o.record;
    }
  };
  std::vector<Found> found;
  for (uint32_t j = 0; j < list.entries.size(); ++j) {
    auto root = search.root_numbers.find(std::string_view(list.entries[j].call));
    if (root == search.root_numbers.end()) continue;
    for (const CandidateSearch::Sample& s : search.samples[root->second]) {
      if (s.log >= places.size()) continue;
      for (uint32_t place : places[s.log]) found.push_back({place, s.record, j});
    }
  }
  // Counted in the order the search of each log in turn counts them, so the
  // country lookups come in that order too (the country table remembers the
  // last call it was asked about).
  std::sort(found.begin(), found.end());
  for (const Found& f : found)
    RecordExchangeVariant(list.entries[f.candidate],
                          logs[f.place]->records[f.record], countries);
}

}  // namespace zelk
