#include "database/candidate_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/country_lookup.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

// The search of one log as the rule states it: every record looked up in
// the list, a candidate counted once per log.
void PlainSample(CandidateList& list, std::span<const QSORecord> records, CountryTable& countries) {
  std::set<int> counted_this_log;
  for (const QSORecord& r : records) {
    const std::optional<int> j = FindCandidateCall(list, r.call.view());
    if (!j || !counted_this_log.insert(*j).second) continue;
    RecordExchangeVariant(list.entries[size_t(*j)], r, countries);
  }
}

std::string Variants(const CandidateList& list) {
  std::string out;
  for (const CandidateEntry& e : list.entries) {
    out += e.call + ":";
    for (size_t i = 0; i < e.variant_count; ++i) {
      const ExchangeVariant& v = e.variants[i];
      out += " " + std::to_string(v.country) + "/" + std::to_string(v.zone) + "/" + v.exchange +
             "=" + std::to_string(v.hits);
    }
    out += "\n";
  }
  return out;
}

// Random logs over a small pool of calls in many forms; batches of
// candidates drawn from the pool; some logs change between batches, some
// are left out of a batch or searched twice in it; before some batches the
// country table is asked about a call without standardising it, which it
// then answers again for the same call. Both searches must count the same
// samples and leave the country table's last lookup the same.
CountryTable TwoCountries() {
  RecordedNotices vc;
  CountryTable countries;
  ReadCountryFile(vc,
                  SplitLines("United States: 05: 08: NA: 37: 91: 5: K:\n    K,W,N;\n"
                             "Germany: 14: 28: EU: 51: -10: -1: DL:\n    DL,DA;\n"),
                  "CTY.DAT", countries);
  return countries;
}

TEST(CandidateSearchTest, CountsWhatThePlainSearchCounts) {
  CountryTable countries = TwoCountries();
  const std::vector<std::string> pool = {
      "K1ABC", "K1ABC/P",    "DL/K1ABC", "K1ABC/MM", "W1AW",  "W1AW/2",     "DL1XYZ", "DA0HQ",
      "N1UN",  "ABCDEFGHIJ", "ABCDEFGH", "K1AB",     "W1AWX", "DL1XYZ/QRP", "N1UN/DL"};
  std::mt19937 random(7);
  auto pick = [&](size_t n) { return size_t(random() % n); };
  std::vector<std::shared_ptr<const BinaryLog>> logs(12);
  auto fill = [&](std::shared_ptr<const BinaryLog>& log) {
    auto made = std::make_shared<BinaryLog>();
    for (size_t i = 0, n = 1 + pick(30); i < n; ++i) {
      QSORecord r;
      r.call.Set(pool[pick(pool.size())]);
      r.received_zone = int8_t(pick(3) + 7);
      r.received_society.Set(pick(4) == 0 ? "DARC" : "");
      made->records.push_back(r);
    }
    log = std::move(made);
  };
  for (auto& log : logs) fill(log);

  CountryTable plain_countries = countries;
  CandidateSearch search;
  CallTable calls;
  for (int batch = 0; batch < 12; ++batch) {
    if (pick(2) == 0) {
      const std::string& call = pool[pick(pool.size())];
      GetCountry(countries, call, false);
      GetCountry(plain_countries, call, false);
    }
    CandidateList indexed, plain;
    for (size_t i = 0, n = 1 + pick(pool.size()); i < n; ++i) {
      const std::string& call = pool[pick(pool.size())];
      AddCandidateCall(indexed, call);
      AddCandidateCall(plain, call);
    }
    std::vector<std::shared_ptr<const BinaryLog>> searched;
    for (size_t k = 0; k < logs.size(); ++k) {
      if (pick(4) == 0) fill(logs[k]);
      for (size_t times = pick(6) == 0 ? 0 : pick(6) == 0 ? 2 : 1; times > 0; --times) {
        searched.push_back(logs[k]);
        PlainSample(plain, logs[k]->records, plain_countries);
      }
    }
    SampleLogs(search, calls, indexed, searched, countries);
    ASSERT_EQ(Variants(indexed), Variants(plain)) << "batch " << batch;
    ASSERT_EQ(countries.last_lookup.has_value(), plain_countries.last_lookup.has_value());
    if (countries.last_lookup) {
      EXPECT_EQ(countries.last_lookup->call, plain_countries.last_lookup->call);
      EXPECT_EQ(countries.last_lookup->country, plain_countries.last_lookup->country);
    }
  }
}

// N1UN/DL is in the United States (0) as written, in Germany (1) once
// standardised. The table answers a call it was just asked about as it did
// then, even for the other kind of lookup; the search takes that answer for
// as long as the search in turn would, and leaves the table's memory as the
// lookups in turn leave it.
TEST(CandidateSearchTest, TakesTheCountryTablesLastAnswerAsTheLookupsInTurnWould) {
  CountryTable countries = TwoCountries();
  auto log_of = [](std::vector<std::string> calls) {
    auto log = std::make_shared<BinaryLog>();
    for (const std::string& call : calls) {
      QSORecord r;
      r.call.Set(call);
      r.received_zone = 8;
      log->records.push_back(r);
    }
    return std::shared_ptr<const BinaryLog>(std::move(log));
  };
  const std::vector<std::shared_ptr<const BinaryLog>> logs = {
      log_of({"N1UN/DL"}), log_of({"N1UN/DL"}), log_of({"W1AW"})};
  CandidateSearch search;
  CallTable calls;
  struct Case {
    std::vector<size_t> searched;  // which logs, in turn
    std::vector<std::string> candidates;
    std::string variants;
    std::string last_call;
    int16_t last_country;
  };
  const std::vector<Case> cases = {
      // The first lookup meets the call just asked about: its answer stays.
      {{0, 1}, {"N1UN"}, "N1UN: 0/8/=2\n", "N1UN/DL", 0},
      {{2}, {"W1AW"}, "W1AW: 0/8/=1\n", "W1AW", 0},
      // Another call comes first (one whose country is known already): the
      // standardised answer.
      {{2, 0}, {"N1UN", "W1AW"}, "N1UN: 1/8/=1\nW1AW: 0/8/=1\n", "N1UN/DL", 1},
  };
  for (const Case& c : cases) {
    GetCountry(countries, "N1UN/DL", false);
    CandidateList list;
    for (const std::string& call : c.candidates) AddCandidateCall(list, call);
    std::vector<std::shared_ptr<const BinaryLog>> searched;
    for (size_t k : c.searched) searched.push_back(logs[k]);
    SampleLogs(search, calls, list, searched, countries);
    EXPECT_EQ(Variants(list), c.variants);
    ASSERT_TRUE(countries.last_lookup);
    EXPECT_EQ(countries.last_lookup->call, c.last_call);
    EXPECT_EQ(countries.last_lookup->country, c.last_country);
  }
}

}  // namespace
}  // namespace zelk
