#include "database/candidate_search.h"

#include <algorithm>
#include <unordered_set>

#include "platform/ordered_work.h"
#include "reference/country_lookup.h"

namespace zelk {
namespace {

// GetCountry(countries, call, true) for the calls of a batch's samples in
// turn. Its answer is StandardCountry of the call, except that the table
// answers again what it answered last when the same call comes again; that
// memory is followed here and left in the table as the lookups in turn
// leave it.
class SampleCountries {
 public:
  SampleCountries(CandidateSearch& search, CallTable& calls, CountryTable& table)
      : known_(search.countries), calls_(calls), table_(table) {
    if (table.last_lookup) {
      last_ = calls.Find(table.last_lookup->call);
      last_country_ = table.last_lookup->country;
    }
  }
  ~SampleCountries() {
    if (looked_up_) table_.last_lookup = LastLookup{std::string(calls_.Text(*last_)), last_country_};
  }
  int16_t Of(uint32_t call) {
    looked_up_ = true;
    if (last_ != call) {
      if (known_.size() <= call) known_.resize(calls_.Size(), kUnknown);
      if (known_[call] == kUnknown) known_[call] = StandardCountry(table_, calls_.Text(call));
      last_ = call;
      last_country_ = known_[call];
    }
    return last_country_;
  }

 private:
  static constexpr int16_t kUnknown = INT16_MIN;
  std::vector<int16_t>& known_;
  CallTable& calls_;
  CountryTable& table_;
  std::optional<uint32_t> last_;
  int16_t last_country_ = 0;
  bool looked_up_ = false;
};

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
  RunInOrder<LogCalls>(
      threads, new_places.size(), [&](size_t k) { return DistinctCalls(*logs[new_places[k]]); },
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

}  // namespace

LogCalls DistinctCalls(const BinaryLog& log) {
  const std::vector<QSORecord>& records = log.records;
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
    size_t place = std::hash<std::string_view>{}(call) & (size - 1);
    while (places[place] != kFree && records[distinct.first_records[places[place]]].call != call)
      place = (place + 1) & (size - 1);
    if (places[place] == kFree) {
      places[place] = uint32_t(distinct.first_records.size());
      distinct.first_records.push_back(i);
    }
    distinct.of_record.push_back(places[place]);
  }
  return distinct;
}

uint32_t NoteLog(CandidateSearch& search, CallTable& calls,
                 const std::shared_ptr<const BinaryLog>& log, const LogCalls* distinct) {
  auto [it, added] = search.log_numbers.try_emplace(log.get(), uint32_t(search.logs.size()));
  if (!added) return it->second;
  const uint32_t number = it->second;
  LogCalls own;
  if (!distinct) {
    own = DistinctCalls(*log);
    distinct = &own;
  }
  const std::vector<QSORecord>& records = log->records;
  // Each distinct call numbered, and noted under its root call when it is
  // the first of the log with that root (calls of one root come in the
  // order of their first records).
  std::vector<uint32_t> call_roots;
  call_roots.reserve(distinct->first_records.size());
  for (uint32_t i : distinct->first_records) {
    const QSORecord& r = records[i];
    const std::string_view call = r.call.view();
    const uint32_t call_number = calls.Number(call);
    const uint32_t root = calls.RootNumber(call_number);
    call_roots.push_back(root);
    if (search.samples.size() <= root) search.samples.resize(calls.Size());
    std::vector<CandidateSearch::Sample>& samples = search.samples[root];
    if (!samples.empty() && samples.back().log == number) continue;
    const std::string_view country_call = SampleCountryCall(call);
    samples.push_back({number, i,
                       country_call.size() == call.size() ? call_number : calls.Number(country_call),
                       r.received_zone, r.received_society});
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
  // Where each parsed log stands in the batch: its first place, and for a
  // log the batch holds more than once, its next places in a chain.
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> first_place(search.logs.size(), kNone), next_place(logs.size(), kNone);
  for (uint32_t place = uint32_t(logs.size()); place-- > 0;) {
    next_place[place] = first_place[numbers[place]];
    first_place[numbers[place]] = place;
  }
  struct Found {
    const CandidateSearch::Sample* sample;
    uint32_t candidate;
  };
  // Each sample with the place of the log where the search in turn meets
  // it, bucketed by place (a counting sort), then by record within a place.
  std::vector<uint32_t> starts(logs.size() + 1, 0);
  auto each_sample = [&](auto&& take) {
    for (uint32_t j = 0; j < list.entries.size(); ++j) {
      const std::optional<uint32_t> root = calls.Find(list.entries[j].call);
      if (!root || *root >= search.samples.size()) continue;
      for (const CandidateSearch::Sample& s : search.samples[*root]) {
        for (uint32_t place = first_place[s.log]; place != kNone; place = next_place[place])
          take(place, Found{&s, j});
      }
    }
  };
  each_sample([&](uint32_t place, Found) { ++starts[place + 1]; });
  for (size_t place = 0; place < logs.size(); ++place) starts[place + 1] += starts[place];
  std::vector<Found> found(starts.back());
  std::vector<uint32_t> filled(starts.begin(), starts.end() - 1);
  each_sample([&](uint32_t place, Found f) { found[filled[place]++] = f; });
  // Counted in the order the search of each log in turn counts them, so the
  // country lookups come in that order too (the country table remembers the
  // last call it was asked about).
  SampleCountries sample_countries(search, calls, countries);
  for (size_t place = 0; place < logs.size(); ++place) {
    auto begin = found.begin() + starts[place], end = found.begin() + starts[place + 1];
    std::sort(begin, end,
              [](const Found& a, const Found& b) { return a.sample->record < b.sample->record; });
    for (auto f = begin; f != end; ++f) {
      const CandidateSearch::Sample& s = *f->sample;
      CountVariant(list.entries[f->candidate], sample_countries.Of(s.country_call), s.zone,
                   s.society.view());
    }
  }
}

}  // namespace zelk
