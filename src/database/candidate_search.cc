#include "database/candidate_search.h"

#include <algorithm>

#include "text/callsign.h"

namespace zelk {
namespace {

uint32_t RootNumber(CandidateSearch& search, std::string_view root) {
  auto [it, added] =
      search.root_numbers.try_emplace(std::string(root), uint32_t(search.root_numbers.size()));
  return it->second;
}

bool SameCalls(const CandidateSearch::LogRoots& log, std::span<const QSORecord> records) {
  return std::equal(log.calls.begin(), log.calls.end(), records.begin(), records.end(),
                    [](const ShortText<12>& call, const QSORecord& r) { return call == r.call; });
}

const std::vector<uint32_t>& RootsOfLog(CandidateSearch& search, std::string_view log_call,
                                        std::span<const QSORecord> records) {
  CandidateSearch::LogRoots& log = search.logs[std::string(log_call)];
  if (SameCalls(log, records)) return log.roots;
  log.calls.clear();
  log.roots.clear();
  for (const QSORecord& r : records) {
    log.calls.push_back(r.call);
    log.roots.push_back(RootNumber(search, RootCall(CutCall(r.call.view()))));
  }
  return log.roots;
}

}  // namespace

void BeginBatch(CandidateSearch& search, const CandidateList& list) {
  std::vector<uint32_t> numbers;
  for (const CandidateEntry& entry : list.entries)
    numbers.push_back(RootNumber(search, entry.call));
  search.candidate_of_root.assign(search.root_numbers.size(), -1);
  for (size_t j = 0; j < numbers.size(); ++j) search.candidate_of_root[numbers[j]] = int(j);
}

void SampleLog(CandidateSearch& search, CandidateList& list, std::string_view log_call,
               std::span<const QSORecord> records, CountryTable& countries) {
  const std::vector<uint32_t>& roots = RootsOfLog(search, log_call, records);
  // Root numbers made after BeginBatch belong to no candidate.
  const size_t known = search.candidate_of_root.size();
  ClearCountedFlags(list);
  for (size_t i = 0; i < roots.size(); ++i) {
    if (roots[i] >= known) continue;
    const int j = search.candidate_of_root[roots[i]];
    if (j < 0) continue;
    CandidateEntry& entry = list.entries[size_t(j)];
    if (entry.counted_this_log) continue;
    RecordExchangeVariant(entry, records[i], countries);
    entry.counted_this_log = true;
  }
}

}  // namespace zelk
