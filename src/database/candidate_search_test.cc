#include "database/candidate_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "console/virtual_console.h"
#include "platform/text_file.h"
#include "reference/console_notices.h"
#include "reference/country_file.h"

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
// are left out of a batch or searched twice in it. Both searches must count
// the same samples.
TEST(CandidateSearchTest, CountsWhatThePlainSearchCounts) {
  VirtualConsole vc;
  ConsoleNotices vc_notices{vc};
  CountryTable countries;
  ReadCountryFile(vc_notices,
                  SplitLines("United States: 05: 08: NA: 37: 91: 5: K:\n    K,W,N;\n"
                             "Germany: 14: 28: EU: 51: -10: -1: DL:\n    DL,DA;\n"),
                  "CTY.DAT", countries);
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

  CandidateSearch search;
  for (int batch = 0; batch < 6; ++batch) {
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
        PlainSample(plain, logs[k]->records, countries);
      }
    }
    SampleLogs(search, indexed, searched, countries);
    ASSERT_EQ(Variants(indexed), Variants(plain)) << "batch " << batch;
  }
}

}  // namespace
}  // namespace zelk
