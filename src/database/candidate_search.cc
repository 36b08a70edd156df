#include "database/candidate_search.h"

#include <algorithm>
#include <unordered_set>

#include "platform/ordered_work.h"
#include "reference/country_lookup.h"

namespace zelk {
namespace {

// The number of each of the batch's logs, the logs new to the search noted
// in the batch's order; kept for the next batch, which usually has the same
// logs.
const std::vector<uint32_t>& BatchLogNumbers(CandidateSearch& search, CallTable& calls,
                                             std::span<const std::shared_ptr<const BinaryLog>> logs,
                                             int threads) {
  CandidateSearch::Batch& last = search.last_batch;
  if (std::equal(logs.begin(), logs.end(), last.logs.begin(), last.logs.end(),
                 [](const auto& log, const BinaryLog* known) { return log.get() == known; }))
    return last.numbers;
  std::vector<uint32_t> new_places;
  std::unordered_set<const BinaryLog*> seen;
  for (uint32_t place = 0; place < logs.size(); ++place)
    if (!search.log_numbers.contains(logs[place].get()) && seen.insert(logs[place].get()).second)
      new_places.push_back(place);
  // Room for a sample per record: only the pages written are ever touched,
  // and the notes need not move as they grow.
  size_t records = search.noted.size();
  for (uint32_t place : new_places) records += logs[place]->records.size();
  search.noted.reserve(records);
  search.noted_roots.reserve(records);
  RunInOrderInPieces<LogCalls>(
      threads, new_places.size(), 32, [&](size_t k) { return DistinctCalls(logs[new_places[k]]->records); },
      [&](size_t k, const LogCalls& distinct) {
        NoteLog(search, calls, logs[new_places[k]], &distinct);
        return true;
      });
  last.logs.clear();
  last.numbers.clear();
  for (const std::shared_ptr<const BinaryLog>& log : logs) {
    last.logs.push_back(log.get());
    last.numbers.push_back(search.log_numbers.at(log.get()));
  }
  return last.numbers;
}

// Moves the samples noted since the last grouping into the groups, after
// those of earlier logs (a counting sort by root, stable), for roots
// numbered below `roots`.
void GroupSamples(CandidateSearch& search, size_t roots) {
  if (search.noted.empty()) return;
  const std::vector<uint32_t>& old_starts = search.group_starts;
  const size_t old_roots = old_starts.size() - 1;
  roots = std::max(roots, old_roots);
  std::vector<uint32_t> starts(roots + 1, 0);
  for (size_t r = 0; r < old_roots; ++r) starts[r + 1] = old_starts[r + 1] - old_starts[r];
  for (uint32_t root : search.noted_roots) ++starts[root + 1];
  for (size_t r = 0; r < roots; ++r) starts[r + 1] += starts[r];
  std::vector<CandidateSearch::Sample> grouped(search.grouped.size() + search.noted.size());
  // Where the next sample of each root goes: after the root's earlier ones.
  std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
  for (size_t r = 0; r < old_roots; ++r) {
    std::copy(search.grouped.begin() + old_starts[r], search.grouped.begin() + old_starts[r + 1],
              grouped.begin() + next[r]);
    next[r] += old_starts[r + 1] - old_starts[r];
  }
  for (size_t k = 0; k < search.noted.size(); ++k)
    grouped[next[search.noted_roots[k]]++] = search.noted[k];
  search.grouped = std::move(grouped);
  search.group_starts = std::move(starts);
  // Seldom needed again: the memory goes.
  search.noted = {};
  search.noted_roots = {};
}

std::span<const CandidateSearch::Sample> SamplesOf(const CandidateSearch& search, uint32_t root) {
  if (root + 1 >= search.group_starts.size()) return {};
  return std::span(search.grouped).subspan(search.group_starts[root],
                                           search.group_starts[root + 1] - search.group_starts[root]);
}

}  // namespace

uint32_t NoteLog(CandidateSearch& search, CallTable& calls,
                 const std::shared_ptr<const BinaryLog>& log, const LogCalls* distinct) {
  auto [it, added] = search.log_numbers.try_emplace(log.get(), uint32_t(search.logs.size()));
  if (!added) return it->second;
  const uint32_t number = it->second;
  LogCalls own;
  if (!distinct) {
    own = DistinctCalls(log->records);
    distinct = &own;
  }
  const std::vector<QSORecord>& records = log->records;
  // Each distinct call numbered, and noted under its root call when it is
  // the first of the log with that root (calls of one root come in the
  // order of their first records).
  std::vector<uint32_t> call_roots;
  call_roots.reserve(distinct->first_records.size());
  // The roots noted for this log so far: open addressing over at least
  // twice as many places as the log has distinct calls.
  size_t size = 16;
  while (size < 2 * distinct->first_records.size()) size *= 2;
  constexpr uint32_t kFree = UINT32_MAX;
  std::vector<uint32_t> noted_roots(size, kFree);
  for (size_t d = 0; d < distinct->first_records.size(); ++d) {
    const uint32_t i = distinct->first_records[d];
    const QSORecord& r = records[i];
    const std::string_view call = r.call.view();
    const uint32_t call_number = calls.Number(call, distinct->hashes[d]);
    const uint32_t root = calls.RootNumber(call_number);
    call_roots.push_back(root);
    size_t place = root & (size - 1);
    while (noted_roots[place] != kFree && noted_roots[place] != root)
      place = (place + 1) & (size - 1);
    if (noted_roots[place] == root) continue;
    noted_roots[place] = root;
    const std::string_view country_call = SampleCountryCall(call);
    search.noted.push_back({number, i,
                            country_call.size() == call.size() ? call_number
                                                               : calls.Number(country_call),
                            r.received_zone, r.received_society});
    search.noted_roots.push_back(root);
  }
  std::vector<uint32_t> roots;
  roots.reserve(records.size());
  for (uint32_t k : distinct->of_record) roots.push_back(call_roots[k]);
  search.logs.push_back({log, std::move(roots)});
  return number;
}

void SampleLogs(CandidateSearch& search, CallTable& calls, CandidateList& list,
                std::span<const std::shared_ptr<const BinaryLog>> logs,
                CountryTable& countries, int threads) {
  const std::vector<uint32_t>& numbers = BatchLogNumbers(search, calls, logs, threads);
  GroupSamples(search, calls.Size());
  // Where each parsed log stands in the batch: its first place, and for a
  // log the batch holds more than once, its next places in a chain.
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> first_place(search.logs.size(), kNone), next_place(logs.size(), kNone);
  for (uint32_t place = uint32_t(logs.size()); place-- > 0;) {
    next_place[place] = first_place[numbers[place]];
    first_place[numbers[place]] = place;
  }
  // Each candidate's samples with the place where the search of the logs in
  // turn meets them, in that order.
  struct Found {
    uint64_t key;  // place, then record
    const CandidateSearch::Sample* sample;
  };
  std::vector<Found> found;
  std::vector<size_t> starts{0};
  for (const CandidateEntry& entry : list.entries) {
    const std::optional<uint32_t> root = calls.Find(entry.call);
    if (root) {
      for (const CandidateSearch::Sample& s : SamplesOf(search, *root))
        for (uint32_t place = first_place[s.log]; place != kNone; place = next_place[place])
          found.push_back({uint64_t(place) << 32 | s.record, &s});
    }
    const auto begin = found.begin() + ptrdiff_t(starts.back());
    auto by_key = [](const Found& a, const Found& b) { return a.key < b.key; };
    if (!std::is_sorted(begin, found.end(), by_key)) std::sort(begin, found.end(), by_key);
    starts.push_back(found.size());
  }
  if (found.empty()) return;
  // The country lookups of the search in turn, GetCountry(countries, call,
  // true) sample by sample in key order, give StandardCountry of the call,
  // except that the table gives its last answer again for the same call:
  // so the samples with the call the table was last asked about, up to the
  // first sample with another call, get that answer; the last sample's call
  // and answer are left as the table's last lookup.
  std::optional<uint32_t> last_call;
  int16_t last_country = 0;
  if (countries.last_lookup) {
    last_call = calls.Find(countries.last_lookup->call);
    last_country = countries.last_lookup->country;
  }
  constexpr int16_t kUnknown = INT16_MIN;
  uint64_t other_call_from = UINT64_MAX;
  const Found* final = &found.front();
  for (const Found& f : found) {
    const uint32_t call = f.sample->country_call;
    if (call != last_call) other_call_from = std::min(other_call_from, f.key);
    if (f.key > final->key) final = &f;
    if (search.countries.size() <= call) search.countries.resize(calls.Size(), kUnknown);
    if (search.countries[call] == kUnknown)
      search.countries[call] = StandardCountry(countries, calls.Text(call));
  }
  auto country_of = [&](const Found& f) {
    const uint32_t call = f.sample->country_call;
    return call == last_call && f.key < other_call_from ? last_country : search.countries[call];
  };
  for (size_t j = 0; j < list.entries.size(); ++j)
    for (size_t k = starts[j]; k < starts[j + 1]; ++k) {
      const CandidateSearch::Sample& s = *found[k].sample;
      CountVariant(list.entries[j], country_of(found[k]), s.zone, s.society.view());
    }
  countries.last_lookup =
      LastLookup{std::string(calls.Text(final->sample->country_call)), country_of(*final)};
}

}  // namespace zelk
