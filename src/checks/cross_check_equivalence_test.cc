// The cross check as the program runs it (other logs from the parsed-log
// cache, the TargetList written once per log) against the plain way: every
// QSO reloads the other station's binary log from disk into the TargetList.
// A batch over a generated contest must come out identical.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "checks/cross_check.h"
#include "checks/cross_check_test_fixture.h"
#include "logs/binary_log.h"

namespace zelk {
namespace {

using namespace testing;

// A small deterministic generator, so every run builds the same contest.
struct Random {
  uint64_t state;
  int Below(int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return int((state >> 33) % uint64_t(n));
  }
  bool Percent(int p) { return Below(100) < p; }
};

std::string Bust(Random& r, const std::string& call) {
  std::string bust = call;
  const size_t at = size_t(r.Below(int(call.size())));
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  do bust[at] = letters[r.Below(36)]; while (bust == call);
  return bust;
}

struct Contest {
  std::vector<std::string> calls;                    // every station
  std::map<std::string, std::vector<QSORecord>> logs;  // what each logged
};

// Stations of very different log sizes working each other; the other side
// sometimes missing the QSO, busting the call, logging it portable or at a
// distant time. Calls ending in 9 send no log.
Contest Generate(uint64_t seed) {
  Random r{seed};
  Contest c;
  for (int i = 0; i < 36; ++i)
    c.calls.push_back(std::string("K") + char('0' + i % 10) + char('A' + i % 26) +
                      char('A' + (i * 7) % 26) + (i % 3 == 0 ? "X" : ""));
  for (int i = 0; i < 2500; ++i) {
    // Low-numbered stations are the busy ones.
    const int a = std::min(r.Below(36), r.Below(36));
    int b = r.Below(36);
    if (b == a) b = (b + 1) % 36;
    const BandType band = BandType(r.Below(6));
    const ModeType mode = r.Percent(60) ? ModeType::CW : ModeType::Phone;
    const int minute = r.Below(1440);
    QSORecord mine = Qso(band, mode, minute, c.calls[size_t(b)]);
    if (r.Percent(3)) mine.status = QSOStatus::QSODupe;
    c.logs[c.calls[size_t(a)]].push_back(mine);
    if (r.Percent(6)) continue;  // not in the other log
    std::string logged = c.calls[size_t(a)];
    if (r.Percent(8)) logged = Bust(r, logged);
    else if (r.Percent(3)) logged += "/P";
    static const int kSkews[] = {0, 0, 0, 1, -1, 2, -3, 4, 6, -8, 11, 30, -45};
    const int skew = kSkews[r.Below(13)];
    c.logs[c.calls[size_t(b)]].push_back(Qso(band, mode, minute + skew, logged));
  }
  for (auto& [call, log] : c.logs)
    std::stable_sort(log.begin(), log.end(), [](const QSORecord& x, const QSORecord& y) {
      return x.minute < y.minute;
    });
  return c;
}

// The contest's directory: binary logs for all but the calls ending in 9;
// one of them is out of date and one is empty.
void WriteContest(CrossCheckFixture& f, const Contest& c) {
  for (const std::string& call : c.calls) {
    f.InDatabase(call, 8);
    if (call.back() == '9') continue;
    auto it = c.logs.find(call);
    const std::vector<QSORecord> none;
    const std::vector<QSORecord>& log = it == c.logs.end() || call == c.calls[5] ? none : it->second;
    f.OtherLog(call, log, /*stale=*/call == c.calls[7]);
  }
  f.p.reference.ignore_cross_check.entries = {c.calls[4]};
}

std::string TargetListBytes(const Program& p) {
  std::string bytes(p.lists.target_list.size() * kQSORecordSize, '\0');
  for (size_t i = 0; i < p.lists.target_list.size(); ++i)
    EncodeRecord(p.lists.target_list[i], bytes.data() + i * kQSORecordSize);
  return bytes + "|" + std::to_string(p.lists.target_list_count) + "|" +
         p.lists.target_list_category;
}

// Checks every log of the contest in turn, biggest first as the report
// driver does; returns each log's statuses.
std::map<std::string, std::vector<QSOStatus>> RunBatch(CrossCheckFixture& f, const Contest& c,
                                                       bool plain) {
  std::vector<std::string> order = c.calls;
  std::stable_sort(order.begin(), order.end(), [&](const std::string& x, const std::string& y) {
    return c.logs.count(x) && c.logs.count(y) && c.logs.at(x).size() > c.logs.at(y).size();
  });
  const OtherLogLookup reload_from_disk = [](Program& p, int, const QSORecord& qso,
                                             std::string_view own_root,
                                             const QSORecord** found_at) {
    p.lists.cache.Clear();
    return FindQSOInOtherLog(p, qso, own_root, found_at);
  };
  std::map<std::string, std::vector<QSOStatus>> statuses;
  for (const std::string& call : order) {
    auto it = c.logs.find(call);
    if (it == c.logs.end()) continue;
    f.LogUnderCheck(it->second);
    TextBuffer report;
    if (plain) CrossCheckWith(f.p, &report, call, reload_from_disk);
    else CrossCheck(f.p, &report, call);
    f.dir.Put("rpt/" + call + ".RPT", report.Text());
    statuses[call] = f.Statuses();
  }
  return statuses;
}

TEST(CrossCheckEquivalence, CachedBatchMatchesReloadingEveryQSO) {
  const std::pair<uint64_t, bool> runs[] = {{1, false}, {2, false}, {3, true}};
  for (auto [seed, test_mode] : runs) {
    {
      SCOPED_TRACE("seed " + std::to_string(seed) + (test_mode ? " in test mode" : ""));
      const Contest c = Generate(seed);
      CrossCheckFixture cached, plain;
      for (CrossCheckFixture* f : {&cached, &plain}) {
        WriteContest(*f, c);
        f->p.settings.test_mode = test_mode;
        if (test_mode) f->notices.Keys(std::string(20000, ' '));
      }
      const auto cached_statuses = RunBatch(cached, c, false);
      const auto plain_statuses = RunBatch(plain, c, true);

      EXPECT_EQ(cached_statuses, plain_statuses);
      for (const std::string& call : c.calls) {
        const std::string report = "rpt/" + call + ".RPT";
        ASSERT_EQ(cached.dir.Has(report), plain.dir.Has(report)) << call;
        if (cached.dir.Has(report)) {
          EXPECT_EQ(cached.dir.Get(report), plain.dir.Get(report)) << call;
        }
      }
      EXPECT_EQ(cached.BadCalls(), plain.BadCalls());
      EXPECT_EQ(cached.dir.Get("ZELKLOG.DAT"), plain.dir.Get("ZELKLOG.DAT"));
      EXPECT_EQ(cached.notices.Transcript(), plain.notices.Transcript());
      EXPECT_EQ(cached.notices.KeysLeft(), plain.notices.KeysLeft());
      EXPECT_TRUE(TargetListBytes(cached.p) == TargetListBytes(plain.p));

      // The contest holds what the comparison is about.
      int nils = 0;
      for (const auto& [call, s] : cached_statuses)
        nils += int(std::count(s.begin(), s.end(), QSOStatus::QSONotInLog));
      EXPECT_GT(nils, 20);
      EXPECT_GT(cached.BadCalls().size(), 20u);
      EXPECT_NE(cached.notices.Transcript().find("Found older .BWR file for"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace zelk
