// zelkresults on a generated contest taken through K, G, D, A (with
// verdicts\) and C in the built zelkcheck: every figure of the results
// traced back to the reports, SCORES.TXT and the logs' headers, and the
// results directory written whole without touching anything else.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "csv_rows.h"
#include "platform/test_directory.h"
#include "run_program.h"
#include "text_lines.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison in the tests.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every file under `dir` but those under `except`, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir, const fs::path& except) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().string().starts_with(except.string())) continue;
    if (entry.is_regular_file()) files[entry.path().string()] = Slurp(entry.path());
  }
  return files;
}

// The words after `marker` on the first line holding it.
std::string WordAfter(const std::string& text, const std::string& marker) {
  // Gives just the first word after the marker: "Final score = 2031855" with the marker "Final
  // score = " gives "2031855". The result is empty when no line holds the marker or nothing
  // follows it.
  for (const std::string& line : Lines(text)) {
    const size_t at = line.find(marker);
    if (at != std::string::npos) {
      const std::vector<std::string> words = Words(line.substr(at + marker.size()));
      return words.empty() ? "" : words[0];
    }
  }
  return "";
}

// The category the header names, by the championship's table as the
// committee reads it from the simulator's headers.
std::string HeaderCategory(const std::string& log) {
  std::string op, mode, power;
  for (const std::string& line : Lines(log)) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    // The single-line form holds operator, power and mode as words 1, 3 and 4; word 2 is passed
    // over. "CATEGORY: SINGLE-OP ALL LOW CW" gives SINGLE-OP, LOW and CW, and without the fifth
    // word the mode stays empty, which counts as Mixed below.
    if (w[0] == "CATEGORY:" && w.size() >= 4) op = w[1], power = w[3];
    if (w[0] == "CATEGORY:" && w.size() >= 5) mode = w[4];
    if (w[0] == "CATEGORY-OPERATOR:" && w.size() > 1) op = w[1];
    if (w[0] == "CATEGORY-MODE:" && w.size() > 1) mode = w[1];
    if (w[0] == "CATEGORY-POWER:" && w.size() > 1) power = w[1];
  }
  // Returns before the tables are used, so a multi-operator header may lack a mode or power.
  if (op == "MULTI-OP") return "Multi-Operator Single Transmitter";
  const std::map<std::string, std::string> modes = {{"", "Mixed"}, {"MIXED", "Mixed"},
                                                    {"CW", "CW"}, {"SSB", "Phone"}};
  const std::map<std::string, std::string> powers = {
      {"HIGH", "High Power"}, {"LOW", "Low Power"}, {"QRP", "QRP"}};
  // at() throws for a mode or power that the tables do not hold, so an unexpected header fails the
  // test instead of passing as some category. SSB with LOW gives "Single Operator Phone Low
  // Power".
  return "Single Operator " + modes.at(mode) + " " + powers.at(power);
}

// The whole numbers a query gives, row by row.
std::vector<long long> Numbers(const fs::path& database, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<long long> numbers;
  // Read-only, so a missing database is not created by the query. A failed open or a bad query
  // gives an empty list, which differs from the one-number lists the tests expect.
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // A failed prepare leaves the statement null; the loop is then skipped, and finalizing null
    // does nothing.
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
      numbers.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
  }
  // Closed even after a failed open, since SQLite may hand out a handle in that case too.
  sqlite3_close(db);
  return numbers;
}

// The contest is a subdirectory of the scratch directory, so that RunProgram's key and output
// files, which go into the parent, stay out of it. The members are initialised in this order: dir
// needs scratch to exist.
struct Contest {
  std::unique_ptr<TestDirectory> scratch = std::make_unique<TestDirectory>();
  fs::path dir = scratch->path() / "contest";
  std::vector<std::string> calls;  // the reports'
  bool ready = false;
};

// Simulates a contest and takes it through the checker. It stops at the first step that fails and
// returns the contest with ready still false, which SetUp turns into a test failure. The caller
// owns the result.
Contest* MakeContest() {
  auto* c = new Contest;
  // The path is quoted for the shell; error messages still reach the test's own output.
  const std::string command = std::string(ZELKSIM_BINARY) + " --seed 11 --logs 36 --qsos 60 '" +
                              c->dir.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) return c;
  // Must exist before command A runs, as the database test reads the CSV files left there.
  fs::create_directory(c->dir / "verdicts");
  // One run per command. The blank answers the wait at start-up, the letter picks the command with
  // its answers after it, and the X's leave the program. The order counts: K converts the logs
  // before A checks them, and C collects the scores from A's reports.
  for (const char* keys : {" KY", " GY2\n", " DY", " AA", " CYA"})
    if (RunZelkcheck(c->dir, std::string(keys) + "XX").status != 0) return c;
  // The directory gives its entries in no fixed order, so the tests may not rely on the order of
  // calls.
  for (const auto& entry : fs::directory_iterator(c->dir / "rpt"))
    c->calls.push_back(entry.path().stem().string());
  c->ready = !c->calls.empty();
  return c;
}

// The tests share one contest, built once for the suite because it takes the simulator and five
// checker runs. They must leave it as it was apart from its results directory, and each makes the
// results it needs itself, so they can run in any order.
class ResultsProgramTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { contest_ = MakeContest(); }
  static void TearDownTestSuite() {
    delete contest_;
    contest_ = nullptr;
  }
  // A fatal failure here keeps the test's body from running on a half-made contest.
  void SetUp() override { ASSERT_TRUE(contest_->ready) << "the contest was not checked"; }
  // Runs inside the contest directory with no keys; without --out the tests find the output in its
  // results subdirectory.
  static ProgramRun Results(const std::vector<std::string>& arguments = {}) {
    return RunProgram(ZELKRESULTS_BINARY, contest_->dir, "", arguments);
  }
  static Contest* contest_;
};
Contest* ResultsProgramTest::contest_ = nullptr;

TEST_F(ResultsProgramTest, EveryRowTracesBackToItsReportScoresAndHeader) {
  const ProgramRun run = Results();
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find("36 reports read"), std::string::npos) << run.output;
  const fs::path out = contest_->dir / "results";
  const std::vector<CsvRecord> rows = ReadCsvRecords(Slurp(out / "results.csv"));
  // Without this, a report left out of the CSV would go unnoticed, as the loop below walks the
  // rows and not the reports.
  ASSERT_EQ(rows.size(), contest_->calls.size());

  std::map<std::string, std::string> scores;  // SCORES.TXT: call -> SCORE column
  for (const std::string& line : Lines(Slurp(contest_->dir / "SCORES.TXT"))) {
    const std::vector<std::string> w = Words(line);
    // The score is the last word but one, before the error rate: a line ending in "7845  2031855
    // 0.3" gives 2031855. The heading line is left out.
    if (w.size() > 2 && w[0] != "CALL") scores[w[0]] = w[w.size() - 2];
  }
  std::map<std::string, int> categories, header_categories;
  for (const CsvRecord& row : rows) {
    const std::string call = row.at("call");
    SCOPED_TRACE(call);
    const std::string report = Slurp(contest_->dir / "rpt" / (call + ".RPT"));
    const std::string log = Slurp(contest_->dir / "logs" / (call + ".log"));
    EXPECT_EQ(row.at("final_score"), WordAfter(report, "Final score = "));
    // A call that SCORES.TXT lacks gives an empty string here and fails the comparison.
    EXPECT_EQ(row.at("final_score"), scores[call]);
    EXPECT_EQ(row.at("claimed_score"), WordAfter(log, "CLAIMED-SCORE: "));
    // The figure is cut at the percent sign, so "0.3%" is compared as "0.3".
    EXPECT_EQ(row.at("error_rate"), WordAfter(report, "Error rate = ").substr(
                                        0, WordAfter(report, "Error rate = ").find('%')));
    EXPECT_EQ(row.at("valid_qsos"), WordAfter(report, "Valid QSOs = "));
    EXPECT_EQ(row.at("zone_mults"), WordAfter(report, "Total ITU Zone multipliers = "));
    EXPECT_EQ(row.at("society_mults"), WordAfter(report, "Total Society multipliers = "));
    EXPECT_EQ(row.at("raw_score"), "");  // no receipts were made
    const std::vector<std::string> total = Words(
        Lines(report.substr(report.find("\n  TOTAL "))).at(1));
    EXPECT_EQ(row.at("qsos"), total.at(1));
    EXPECT_EQ(row.at("dupes"), total.at(2));
    EXPECT_EQ(row.at("bad_exchange"), total.at(3));
    EXPECT_EQ(row.at("busted"), total.at(4));
    EXPECT_EQ(row.at("not_in_log"), total.at(5));
    EXPECT_EQ(row.at("penalty_qsos"), total.at(7));
    EXPECT_EQ(row.at("qso_points"), total.at(8));
    size_t uniques = 0;
    // Adds one per line that holds the words, however often they occur in it.
    for (const std::string& line : Lines(report)) uniques += line.find("is unique") != std::string::npos;
    EXPECT_EQ(row.at("uniques"), std::to_string(uniques));
    EXPECT_FALSE(row.at("rank").empty());
    ++categories[row.at("category")];
    ++header_categories[HeaderCategory(log)];
  }
  // Compares how many stations each category holds, counted once from the rows and once from the
  // log headers.
  EXPECT_EQ(categories, header_categories);
  // Guards against a contest so uniform that the comparison above would show little.
  EXPECT_GE(categories.size(), 3u);

  // The JSON holds the same calls in the same order.
  const std::string json = Slurp(out / "results.json");
  size_t at = 0;
  for (const CsvRecord& row : rows) {
    // Each search starts where the last call was found, so a call that is present but out of order
    // fails as well.
    at = json.find("{\"call\": \"" + row.at("call") + "\"", at);
    EXPECT_NE(at, std::string::npos) << row.at("call");
  }
}

TEST_F(ResultsProgramTest, TheDatabaseHoldsEveryReportAndEveryVerdictRow) {
  ASSERT_EQ(Results().status, 0);
  const fs::path database = contest_->dir / "results" / "contest.sqlite";
  EXPECT_EQ(Numbers(database, "SELECT COUNT(*) FROM stations"),
            std::vector<long long>{(long long)contest_->calls.size()});
  long long all = 0;
  for (const std::string& call : contest_->calls) {
    SCOPED_TRACE(call);
    const long long rows =
        (long long)ReadCsvRecords(Slurp(contest_->dir / "verdicts" / (call + ".csv"))).size();
    // The sum is compared with the whole table below, which would show rows belonging to a log
    // without a report.
    all += rows;
    EXPECT_EQ(Numbers(database, "SELECT COUNT(*) FROM qsos WHERE log = '" + call + "'"),
              std::vector<long long>{rows});
    EXPECT_EQ(Numbers(database, "SELECT final_score FROM stations WHERE call = '" + call + "'"),
              std::vector<long long>{std::stoll(WordAfter(
                  Slurp(contest_->dir / "rpt" / (call + ".RPT")), "Final score = "))});
  }
  // Keeps the test from passing on verdict files that are empty or nearly so.
  EXPECT_GT(all, 1000);
  EXPECT_EQ(Numbers(database, "SELECT COUNT(*) FROM qsos"), std::vector<long long>{all});
  const long long clocks =
      (long long)ReadCsvRecords(Slurp(contest_->dir / "verdicts" / "CLOCKS.csv")).size();
  EXPECT_EQ(clocks, (long long)contest_->calls.size());
  EXPECT_EQ(Numbers(database, "SELECT COUNT(*) FROM clocks"), std::vector<long long>{clocks});
  // The views answer: each busted call counted once per QSO that busted it.
  EXPECT_EQ(Numbers(database, "SELECT SUM(times_busted) FROM busted_calls"),
            Numbers(database, "SELECT COUNT(*) FROM qsos WHERE status = 'bad_call' "
                              "AND correct IS NOT NULL"));
  // The view must agree with the per-station figures, which the stations table holds as a column
  // of its own.
  EXPECT_EQ(Numbers(database, "SELECT SUM(not_in_log) FROM not_in_logs"),
            Numbers(database, "SELECT SUM(not_in_log) FROM stations"));
}

TEST_F(ResultsProgramTest, TheResultsDirectoryIsWrittenWholeAndNothingElseChanges) {
  const fs::path out = contest_->scratch->path() / "published";
  // Taken before the first run and compared after the second. The results directory is left out
  // because other tests write to it.
  const auto before = Snapshot(contest_->dir, contest_->dir / "results");
  ASSERT_EQ(Results({"--out", out.string()}).status, 0);
  // The temporary stream closes at the end of the statement, so the page is on disk before the
  // next run.
  std::ofstream(out / "stale.html") << "an old page";
  // Names the contest directory as an argument this time, where the first run relied on the
  // working directory.
  const ProgramRun again = Results({"--out", out.string(), contest_->dir.string()});
  ASSERT_EQ(again.status, 0) << again.errors;
  EXPECT_FALSE(fs::exists(out / "stale.html"));  // the old directory went whole
  EXPECT_TRUE(fs::exists(out / "results.csv"));
  for (const auto& entry : fs::directory_iterator(out.parent_path()))  // nothing left beside
    EXPECT_FALSE(entry.path().filename().string().starts_with(".published")) << entry.path();
  EXPECT_EQ(Snapshot(contest_->dir, contest_->dir / "results"), before);
}

TEST_F(ResultsProgramTest, EveryStationHasItsPageAndTheCommitteesTemplatesAreTaken) {
  ASSERT_EQ(Results().status, 0);
  const fs::path out = contest_->dir / "results";
  const std::string index = Slurp(out / "index.html");
  for (const std::string& call : contest_->calls) {
    SCOPED_TRACE(call);
    EXPECT_NE(index.find("href=\"stations/" + call + ".html\""), std::string::npos);
    const std::string page = Slurp(out / "stations" / (call + ".html"));
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("     Final score = "), std::string::npos);  // the report's text
  }

  const fs::path own = contest_->scratch->path() / "templates";
  fs::create_directories(own);
  // Gives one line per station, so the line count of the index can be checked against the number
  // of calls.
  std::ofstream(own / "index.mustache") << "{{#stations}}{{call}} {{final_score}}\n{{/stations}}";
  std::ofstream(own / "station.mustache") << "{{call}}: {{category}}";
  const fs::path mine = contest_->scratch->path() / "mine";
  ASSERT_EQ(Results({"--templates", own.string(), "--out", mine.string()}).status, 0);
  EXPECT_EQ(Lines(Slurp(mine / "index.html")).size(), contest_->calls.size());
  EXPECT_TRUE(Slurp(mine / "stations" / (contest_->calls[0] + ".html"))
                  .starts_with(contest_->calls[0] + ": "));

  // Replaces the good template with one whose section is never closed, then runs into the same
  // output directory, where the index of the run before must survive.
  std::ofstream(own / "station.mustache") << "{{#unclosed}}";
  const ProgramRun broken = Results({"--templates", own.string(), "--out", mine.string()});
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(broken.errors.find("station.mustache"), std::string::npos) << broken.errors;
  EXPECT_TRUE(fs::exists(mine / "index.html"));  // the last results stay
}

// The rpt directory exists but is empty, so the refusal must come from the lack of reports and not
// of the directory.
TEST(ResultsProgramErrors, ADirectoryWithoutReportsNamesTheStepToRun) {
  TestDirectory dir{{"contest", "contest/logs", "contest/rpt"}};
  const ProgramRun run = RunProgram(ZELKRESULTS_BINARY, dir.path() / "contest", "");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("run zelkcheck's command A"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(dir.path() / "contest" / "results"));
  // A bad option has its own exit status, apart from 1 for missing reports and 2 for a broken
  // template.
  EXPECT_EQ(RunProgram(ZELKRESULTS_BINARY, dir.path(), "", {"--bad"}).status, 64);
}

}  // namespace
}  // namespace zelk
