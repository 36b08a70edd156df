// The bust-call review on a generated contest: K, G, D and A, then N in
// AutoMode or B with every unique answered with one blank, then A again.
// The second A must remove more of the busted calls that the simulator put
// in than the first, and the pairs the review added must almost never make
// a bust of a call that truly was a unique (a station that never operated).
//
// The contest has 200 logs of about 100 QSOs; ZELK_REVIEW_LOGS and
// ZELK_REVIEW_QSOS in the environment give other sizes (the figures are
// printed).
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/test_directory.h"
#include "report_verdicts.h"
#include "run_program.h"
#include "sim_faults.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Each byte is a key: the one after the start-up lines, the command and its
// answers, then X for a closing "Press any key" and to leave.
const std::pair<const char*, const char*> kPrepare[] = {
    {"K", " KY"}, {"G", " GY2\n"}, {"D", " DY"}, {"A", " AA"}};
constexpr const char* kCheckAll = " AA";
constexpr const char* kAutoMode = " NYNY";  // proceed, all logs, AutoMode

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> BadCalls(const fs::path& dir) {
  std::set<std::string> calls;
  std::istringstream lines(Read(dir / "BADCALLS.DAT"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string bad;
    if (words >> bad) calls.insert(bad);
  }
  return calls;
}

std::map<std::string, ReportVerdicts> Reports(const fs::path& dir) {
  std::map<std::string, ReportVerdicts> reports;
  for (const auto& entry : fs::directory_iterator(dir / "rpt"))
    reports[entry.path().stem()] = ReadReportVerdicts(Read(entry.path()));
  return reports;
}

// How many faults of a kind a report run removed as busted calls; each
// report line counts for one fault.
int RemovedAsBusted(const std::vector<Fault>& faults, const std::string& kind,
                    const std::map<std::string, ReportVerdicts>& reports) {
  std::map<std::string, std::multiset<std::pair<int, std::string>>> busted;  // by station
  for (const auto& [station, report] : reports)
    for (const VerdictLine& line : report.lines)
      if (line.verdict == Verdict::BadCall) busted[station].insert({line.band, line.call});
  int removed = 0;
  for (const Fault& fault : faults) {
    if (fault.kind != kind) continue;
    auto& lines = busted[fault.station];
    auto at = lines.find({fault.band, fault.call});
    if (at == lines.end()) continue;
    lines.erase(at);
    ++removed;
  }
  return removed;
}

int UniqueLines(const std::map<std::string, ReportVerdicts>& reports) {
  int count = 0;
  for (const auto& [station, report] : reports)
    for (const VerdictLine& line : report.lines) count += line.verdict == Verdict::Unique;
  return count;
}

struct Contest {
  std::unique_ptr<TestDirectory> scratch = std::make_unique<TestDirectory>();
  fs::path base = scratch->path() / "base";
  std::vector<Fault> faults;
  std::set<std::string> true_uniques;  // calls of stations that never operated
  std::map<std::string, ReportVerdicts> first_reports;
  bool ready = false;
};

Contest* MakeContest() {
  auto* contest = new Contest;
  const std::string command =
      std::string(ZELKSIM_BINARY) + " --seed 3 --logs " +
      std::to_string(FromEnvironment("ZELK_REVIEW_LOGS", 200)) + " --qsos " +
      std::to_string(FromEnvironment("ZELK_REVIEW_QSOS", 100)) + " '" +
      contest->base.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) return contest;
  for (const auto& [name, keys] : kPrepare)
    if (RunZelkcheck(contest->base, std::string(keys) + "XXXX").status != 0) return contest;
  contest->faults = ReadFaults(Read(contest->base / "SIMFAULT.TXT"));
  for (const Fault& fault : contest->faults)
    if (fault.kind == "unique") contest->true_uniques.insert(fault.call);
  contest->first_reports = Reports(contest->base);
  contest->ready = true;
  return contest;
}

class BustReviewContestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { contest_ = MakeContest(); }
  static void TearDownTestSuite() {
    delete contest_;
    contest_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(contest_->ready) << "the contest could not be prepared"; }

  struct Figures {
    size_t pairs_added = 0;
    int pairs_on_true_uniques = 0;
    int busts_removed_first = 0, busts_removed_second = 0;
    int true_uniques_busted_first = 0, true_uniques_busted_second = 0;
    std::string review_output;  // what the review command showed
  };

  // Runs the review with its keys in a copy of the contest, then A; prints
  // what it did.
  static Figures ReviewAndCheckAgain(const std::string& name, const std::string& review_keys) {
    Figures f;
    const fs::path dir = contest_->scratch->path() / name;
    fs::copy(contest_->base, dir, fs::copy_options::recursive);
    const std::set<std::string> before = BadCalls(dir);
    ProgramRun review = RunZelkcheck(dir, review_keys + "XXXX");
    EXPECT_EQ(review.status, 0) << review.errors;
    std::vector<std::string> added;
    for (const std::string& call : BadCalls(dir))
      if (!before.contains(call)) added.push_back(call);
    f.pairs_added = added.size();
    f.review_output = review.output;
    for (const std::string& call : added)
      f.pairs_on_true_uniques += contest_->true_uniques.contains(call);
    EXPECT_EQ(RunZelkcheck(dir, std::string(kCheckAll) + "XXXX").status, 0);
    const auto second = Reports(dir);

    const std::vector<Fault>& faults = contest_->faults;
    const int busts = int(std::count_if(faults.begin(), faults.end(),
                                        [](const Fault& f) { return f.kind == "bust"; }));
    f.busts_removed_first = RemovedAsBusted(faults, "bust", contest_->first_reports);
    f.busts_removed_second = RemovedAsBusted(faults, "bust", second);
    f.true_uniques_busted_first = RemovedAsBusted(faults, "unique", contest_->first_reports);
    f.true_uniques_busted_second = RemovedAsBusted(faults, "unique", second);
    std::printf("%s: %zu pairs added, %d of them on true uniques; busted calls removed %d -> "
                "%d of %d; true uniques removed as busts %d -> %d of %zu; unique lines %d -> "
                "%d\n",
                name.c_str(), f.pairs_added, f.pairs_on_true_uniques, f.busts_removed_first,
                f.busts_removed_second, busts, f.true_uniques_busted_first,
                f.true_uniques_busted_second, contest_->true_uniques.size(),
                UniqueLines(contest_->first_reports), UniqueLines(second));
    return f;
  }

  static Contest* contest_;
};

Contest* BustReviewContestTest::contest_ = nullptr;

// AutoMode takes only a possible call whose own log, or else reverse log,
// shows it on the band near the time: it almost never picks a call for a
// station that never operated.
TEST_F(BustReviewContestTest, AutoModeMakesTheNextCheckRemoveMoreBusts) {
  const Figures f = ReviewAndCheckAgain("automode", kAutoMode);
  EXPECT_GT(f.pairs_added, 0u);
  // N says what it added: the new lines of BADCALLS.DAT, from every report.
  EXPECT_NE(f.review_output.find("\n" + std::to_string(f.pairs_added) +
                                 " pairs added to BADCALLS.DAT from " +
                                 std::to_string(contest_->first_reports.size()) + " reports\n"),
            std::string::npos);
  EXPECT_GT(f.busts_removed_second, f.busts_removed_first);
  EXPECT_LE(f.pairs_on_true_uniques * 100, int(f.pairs_added)) << "more than 1 % of the pairs";
  EXPECT_LE((f.true_uniques_busted_second - f.true_uniques_busted_first) * 100,
            int(f.pairs_added));
}

// One blank takes the first possible call of every unique offered, the true
// uniques' too: the figures show what a reviewer who never judges would do.
TEST_F(BustReviewContestTest, CommandBWithEveryUniqueAnsweredWithOneBlank) {
  std::string keys = " BYN";  // proceed, all logs
  for (int i = UniqueLines(contest_->first_reports); i > 0; --i) keys += " \n";
  const Figures f = ReviewAndCheckAgain("blank-answers", keys);
  EXPECT_GT(f.pairs_added, 0u);
  EXPECT_GT(f.busts_removed_second, f.busts_removed_first);
}

}  // namespace
}  // namespace zelk
