#include "database/candidate_search.h"

#include <algorithm>

#include "reference/country_lookup.h"

namespace zelk {
namespace {

// GetCountry(countries, call, true) for the calls of a batch's samples in
// turn. Its answer depends only on the call, except that the table answers
// again what it answered last when the same call comes again; that memory
// is followed here and left in the table as the lookups in turn leave it.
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
      if (known_[call] == kUnknown) {
        table_.last_lookup.reset();  // the answer for the call itself
        known_[call] = GetCountry(table_, calls_.Text(call), true);
      }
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

}  // namespace

uint32_t NoteLog(CandidateSearch& search, CallTable& calls,
                 const std::shared_ptr<const BinaryLog>& log) {
  auto [it, added] = search.log_numbers.try_emplace(log.get(), uint32_t(search.logs.size()));
  if (!added) return it->second;
  const uint32_t number = it->second;
  const std::vector<QSORecord>& records = log->records;
  std::vector<uint32_t> roots;
  roots.reserve(records.size());
  for (uint32_t i = 0; i < records.size(); ++i) {
    const QSORecord& r = records[i];
    const std::string_view call = r.call.view();
    const uint32_t call_number = calls.Number(call);
    const uint32_t root = calls.RootNumber(call_number);
    roots.push_back(root);
    if (search.samples.size() <= root) search.samples.resize(calls.Size());
    std::vector<CandidateSearch::Sample>& samples = search.samples[root];
    if (!samples.empty() && samples.back().log == number) continue;
    const std::string_view country_call = SampleCountryCall(call);
    samples.push_back({number, i,
                       country_call.size() == call.size() ? call_number : calls.Number(country_call),
                       r.received_zone, r.received_society});
  }
  search.logs.push_back({log, std::move(roots)});
  return number;
}

void SampleLogs(CandidateSearch& search, CallTable& calls, CandidateList& list,
                std::span<const std::shared_ptr<const BinaryLog>> logs,
                CountryTable& countries) {
  // Where each parsed log stands in the batch: its first place, and for a
  // log the batch holds more than once, its next places in a chain.
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> first_place, next_place(logs.size(), kNone);
  for (uint32_t place = uint32_t(logs.size()); place-- > 0;) {
    const uint32_t number = NoteLog(search, calls, logs[place]);
    if (first_place.size() <= number) first_place.resize(search.logs.size(), kNone);
    next_place[place] = first_place[number];
    first_place[number] = place;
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
        if (s.log >= first_place.size()) continue;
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
