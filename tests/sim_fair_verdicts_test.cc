// Fair verdicts on a generated contest: K, G (MinimumHits 2), D, A, N in
// AutoMode on all logs and A again, once with the default rules and once
// with partner-bust-credit = no, each QSO's verdict read from the verdict
// tables and scored against the simulator's record of its faults.
//
// - The not-in-log verdicts that the other station's bust of this station's
//   call caused (a not-in-log whose other station has a bust record of this
//   station's call on that band within 10 minutes) fall by at least 75 %
//   with the credit, where the busted call is no call of the database; a
//   busted call that the database holds is never credited.
// - At least 95 % of the injected missing QSOs that are not-in-log without
//   the credit still are with it.
// - Busted-call, dupe and bad-exchange verdicts are the same QSOs in both.
// - A further A changes no file's bytes.
//
// 1,000 logs of about 400 QSOs; ZELK_FAIR_LOGS in the environment gives
// another size (bench/fair_verdicts_bench.sh runs 4,000). The figures are
// printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "csv_rows.h"
#include "platform/test_directory.h"
#include "run_program.h"
#include "sim_faults.h"
#include "text/callsign.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

const std::pair<const char*, const char*> kPrepare[] = {
    {"K", " KY"}, {"G", " GY2\n"}, {"D", " DY"}};
const char* const kReview[] = {" AA", " NYNY", " AA"};  // A, N in AutoMode on all logs, A
constexpr const char* kCheckAll = " AA";

int Logs() {
  const char* value = std::getenv("ZELK_FAIR_LOGS");
  return value && std::atoi(value) > 0 ? std::atoi(value) : 1000;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One QSO's verdict: the log, the call as logged, band in metres, minute.
struct Row {
  std::string station, call;
  int band = 0, minute = 0;
  std::string status;
};

// Every row of every verdict table; the minute from DATEFILE's day numbers.
std::vector<Row> Verdicts(const fs::path& dir) {
  std::map<std::string, int> days;
  std::istringstream dates(Read(dir / "DATEFILE"));
  for (std::string date, equals; dates >> date >> equals;) dates >> days[date];
  std::vector<Row> rows;
  for (const auto& entry : fs::directory_iterator(dir / "verdicts")) {
    if (entry.path().stem() == "CLOCKS") continue;
    for (const CsvRecord& r : ReadCsvRecords(Read(entry.path()))) {
      const std::string& time = r.at("time");
      const int minute = time.size() == 4 ? days[r.at("date")] * 1440 +
                                                std::stoi(time.substr(0, 2)) * 60 +
                                                std::stoi(time.substr(2)) - 720
                                          : -1;
      rows.push_back({entry.path().stem().string(), r.at("call"), std::stoi(r.at("band")),
                      minute, r.at("status")});
    }
  }
  return rows;
}

std::map<std::string, std::string> Files(const fs::path& dir) { return FilesBelow(dir); }

struct Contest {
  std::unique_ptr<TestDirectory> scratch = std::make_unique<TestDirectory>();
  fs::path base = scratch->path() / "base";
  std::vector<Fault> faults;
  std::vector<Row> with_credit, without_credit;
  bool second_run_changes_nothing = false;
  bool ready = false;
};

bool RunAll(const fs::path& dir, const std::vector<const char*>& keys) {
  for (const char* k : keys)
    if (RunZelkcheck(dir, std::string(k) + "XXXX").status != 0) return false;
  return true;
}

Contest* MakeContest() {
  auto* c = new Contest;
  const std::string command = std::string(ZELKSIM_BINARY) + " --seed 1 --logs " +
                              std::to_string(Logs()) + " --qsos 400 '" + c->base.string() +
                              "' >/dev/null";
  if (std::system(command.c_str()) != 0) return c;
  for (const auto& [name, keys] : kPrepare)
    if (!RunAll(c->base, {keys})) return c;
  fs::create_directory(c->base / "verdicts");
  const fs::path without = c->scratch->path() / "without";
  fs::copy(c->base, without, fs::copy_options::recursive);
  std::ofstream(without / "RULES.DAT") << "partner-bust-credit = no\r\n";
  const std::vector<const char*> review(std::begin(kReview), std::end(kReview));
  if (!RunAll(c->base, review) || !RunAll(without, review)) return c;
  const auto before = Files(c->base);
  if (!RunAll(c->base, {kCheckAll})) return c;
  c->second_run_changes_nothing = Files(c->base) == before;
  c->faults = ReadFaults(Read(c->base / "SIMFAULT.TXT"));
  c->with_credit = Verdicts(c->base);
  c->without_credit = Verdicts(without);
  c->ready = true;
  return c;
}

class FairVerdictsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { contest_ = MakeContest(); }
  static void TearDownTestSuite() {
    delete contest_;
    contest_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(contest_->ready) << "the contest could not be prepared"; }
  static Contest* contest_;
};

Contest* FairVerdictsTest::contest_ = nullptr;

// The not-in-log rows that the other station's bust of this station's call
// caused: where the busted call is a call of the database (G takes a bust
// that several stations made alike for a call of its own), and where not.
struct ByPartnerBust {
  int database_call = 0, other = 0;
};

ByPartnerBust NotInLogByPartnerBust(const std::vector<Row>& rows, const std::vector<Fault>& faults,
                                    const std::set<std::string>& database) {
  // The bust records by the busting station and the call it busted.
  std::multimap<std::pair<std::string, std::string>, const Fault*> busts;
  for (const Fault& f : faults)
    if (f.kind == "bust") busts.insert({{f.station, RootCall(f.true_call)}, &f});
  ByPartnerBust count;
  for (const Row& row : rows) {
    if (row.status != "not_in_log") continue;
    const auto [first, last] = busts.equal_range({RootCall(row.call), row.station});
    for (auto b = first; b != last; ++b)
      if (b->second->band == row.band && std::abs(b->second->minute - row.minute) <= 10) {
        ++(database.contains(RootCall(b->second->call)) ? count.database_call : count.other);
        break;
      }
  }
  return count;
}

std::set<std::string> DatabaseCalls(const fs::path& dir) {
  std::set<std::string> calls;
  std::istringstream lines(Read(dir / "ZELK.DBA"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string call;
    if (words >> call) calls.insert(call);
  }
  return calls;
}

// The rows of the injected missing QSOs that are not-in-log, as (log, call,
// band, minute).
std::set<std::tuple<std::string, std::string, int, int>> MissingNotInLog(
    const std::vector<Row>& rows, const std::vector<Fault>& faults) {
  std::set<std::tuple<std::string, std::string, int, int>> injected, found;
  for (const Fault& f : faults)
    if (f.kind == "nil") injected.insert({f.station, f.call, f.band, f.minute});
  for (const Row& row : rows)
    if (row.status == "not_in_log" && injected.contains({row.station, row.call, row.band, row.minute}))
      found.insert({row.station, row.call, row.band, row.minute});
  return found;
}

// The credit takes only a busted call that is no call of the database:
// those not-in-logs fall by at least 75 %; the figures show the others too.
TEST_F(FairVerdictsTest, TheCreditRemovesMostNotInLogsOfThePartnersBustAndKeepsTheMissingQSOs) {
  const std::set<std::string> database = DatabaseCalls(contest_->base);
  const ByPartnerBust without = NotInLogByPartnerBust(contest_->without_credit, contest_->faults, database);
  const ByPartnerBust with = NotInLogByPartnerBust(contest_->with_credit, contest_->faults, database);
  const auto missing_without = MissingNotInLog(contest_->without_credit, contest_->faults);
  const auto missing_with = MissingNotInLog(contest_->with_credit, contest_->faults);
  int kept = 0;
  for (const auto& qso : missing_without) kept += missing_with.contains(qso);
  const auto count = [](const std::vector<Row>& rows, const char* status) {
    return std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return r.status == status; });
  };
  const int all_without = without.database_call + without.other;
  const int all_with = with.database_call + with.other;
  const auto fewer = [](int before, int after) {
    return before ? 100.0 * (before - after) / before : 0.0;
  };
  std::printf("%d logs: not-in-log verdicts %ld -> %ld; caused by the partner's bust %d -> %d "
              "(%.1f %% fewer), of them with a busted call not in the database %d -> %d "
              "(%.1f %% fewer); injected missing QSOs not-in-log %zu, %d of them still\n",
              Logs(), count(contest_->without_credit, "not_in_log"),
              count(contest_->with_credit, "not_in_log"), all_without, all_with,
              fewer(all_without, all_with), without.other, with.other,
              fewer(without.other, with.other), missing_without.size(), kept);
  EXPECT_GT(without.other, 0);
  EXPECT_LE(with.other * 4, without.other);
  EXPECT_LE(with.database_call, without.database_call);
  EXPECT_GT(missing_without.size(), 0u);
  EXPECT_GE(kept * 100, int(missing_without.size()) * 95);
}

TEST_F(FairVerdictsTest, BustedCallDupeAndExchangeVerdictsAreTheSameQSOs) {
  const auto judged = [](const std::vector<Row>& rows) {
    std::set<std::tuple<std::string, std::string, int, int, std::string>> set;
    for (const Row& r : rows)
      if (r.status == "bad_call" || r.status == "dupe" || r.status == "bad_exchange")
        set.insert({r.station, r.call, r.band, r.minute, r.status});
    return set;
  };
  const auto with = judged(contest_->with_credit), without = judged(contest_->without_credit);
  EXPECT_GT(without.size(), 0u);
  EXPECT_TRUE(with == without) << with.size() << " against " << without.size();
}

TEST_F(FairVerdictsTest, ASecondRunOfAChangesNoFile) {
  EXPECT_TRUE(contest_->second_run_changes_nothing);
}

}  // namespace
}  // namespace zelk
