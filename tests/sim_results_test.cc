// The committee's last steps on a generated contest, all through the built
// program with keys piped in: K, G, D, receipts (Q) for half the logs, A,
// then C, P (twice), M in both modes and Y (twice). Every file these write
// is traced back to the reports and receipts it was read from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/test_directory.h"
#include "report/busts_in_other_logs.h"
#include "run_program.h"
#include "text_lines.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// The text after `marker` on the first line that starts with it; "" if none.
std::string After(const std::string& text, const std::string& marker) {
  for (const std::string& line : Lines(text))
    if (line.starts_with(marker)) return line.substr(marker.size());
  return "";
}

// What a report says, read the way the committee reads it.
struct ReportFigures {
  std::map<std::string, std::string> valid;  // "20SSB" -> VALID QSOs column
  std::map<std::string, std::string> zones, societies;  // "20" -> mults
  std::string total_mults, total_points, final_score, error_rate, cw_points,
      phone_points;
};

ReportFigures ReadFigures(const std::string& report) {
  ReportFigures f;
  const std::vector<std::string> lines = Lines(report);
  bool table = false;
  for (const std::string& line : lines) {
    std::vector<std::string> w = Words(line);
    if (line.starts_with("BAND/MODE")) table = true;
    if (table && line.empty()) table = false;
    if (table && w.size() == 9 && w[0] != "TOTAL") f.valid[w[0]] = w[6];
    if (table && w.size() == 9 && w[0] == "TOTAL") f.total_points = w[8];
    if (w.size() >= 4 && w[1] == "Meters" && (w[2] == "Zones" || w[2] == "Societies"))
      (w[2] == "Zones" ? f.zones : f.societies)[w[0]] = w[3].substr(1);
  }
  f.total_mults = After(report, "Total multipliers = ");
  f.final_score = After(report, "     Final score = ");
  f.error_rate = Words(After(report, "      Error rate = ")).at(0);
  f.error_rate = f.error_rate.substr(0, f.error_rate.find('%'));
  f.cw_points = Words(After(report, "   CW QSO Points = ")).at(0);
  f.phone_points = Words(After(report, "Phone QSO Points = ")).at(0);
  return f;
}

struct Contest {
  std::unique_ptr<TestDirectory> scratch = std::make_unique<TestDirectory>();
  fs::path dir = scratch->path() / "contest";
  fs::path before_y = scratch->path() / "before-y";  // a copy taken just before Y
  std::vector<std::string> calls;             // the logs, in directory order
  std::vector<std::string> receipt_calls;     // every other log
  std::map<std::string, ProgramRun> runs;     // by step
  std::map<std::string, std::string> files;   // by step: the file it wrote
  std::map<std::string, std::string> reports_after_first_y;
  std::map<std::string, std::string> receipts_one_at_a_time;  // by call
  ProgramRun a_after_y;  // A run again on a copy of the contest after Y


  std::string Get(const std::string& name) const { return scratch->Get("contest/" + name); }
  std::string Report(const std::string& call) const { return Get("rpt/" + call + ".RPT"); }
};

Contest* MakeContest() {
  auto* contest = new Contest;
  const std::string command = std::string(ZELKSIM_BINARY) + " --seed 3 --logs 120 --qsos 100 '" +
                              contest->dir.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) return contest;
  for (const std::string& name : contest->scratch->fs().List("contest/logs", "*.log"))
    contest->calls.push_back(name.substr(0, name.find('.')));
  std::string receipts = " Q";
  for (size_t i = 0; i < contest->calls.size(); i += 2) {
    contest->receipt_calls.push_back(contest->calls[i]);
    receipts += contest->calls[i] + "\r";
  }
  // Each byte is a key: the one after the start-up lines, the command and
  // its answers; spare X keys answer a closing "Press any key" and exit.
  const std::pair<std::string, std::string> steps[] = {
      {"K", " KY"},    {"G", " GY2\n"}, {"D", " DY"},  {"Q", receipts + "\r"},
      {"A", " AA"},    {"C", " CYA"},   {"P1", " PYA"}, {"P2", " PYA"},
      {"MN", " MN"},   {"MY", " MY"},   {"Y1", " YY"},  {"Y2", " YY"},
      {"QALL", " QALL\r\r"},
  };
  const std::map<std::string, std::string> written = {
      {"G", "ZELK.DBA"}, {"C", "SCORES.TXT"}, {"P1", "QSOPTSUM.TXT"}, {"P2", "QSOPTSUM.TXT"},
      {"MN", "ZELKCLM.TXT"}, {"MY", "ZELKCLM.TXT"}};
  for (const auto& [step, keys] : steps) {
    if (step == "QALL") {
      for (const std::string& call : contest->receipt_calls)
        contest->receipts_one_at_a_time[call] = contest->Get("receipt/" + call + ".txt");
      const fs::path after_y = contest->scratch->path() / "after-y";
      fs::copy(contest->dir, after_y, fs::copy_options::recursive);
      contest->a_after_y = RunZelkcheck(after_y, " AAXX");
    }
    if (step == "Y1") fs::copy(contest->dir, contest->before_y, fs::copy_options::recursive);
    contest->runs[step] = RunZelkcheck(contest->dir, keys + "XX");
    if (written.contains(step)) contest->files[step] = contest->Get(written.at(step));
    if (step == "Y1")
      for (const std::string& call : contest->calls)
        contest->reports_after_first_y[call] = contest->Report(call);
  }
  return contest;
}

class SimulatedResultsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { contest_ = MakeContest(); }
  static void TearDownTestSuite() {
    delete contest_;
    contest_ = nullptr;
  }
  void SetUp() override { ASSERT_GE(contest_->calls.size(), 120u) << "zelksim wrote no contest"; }
  static Contest* contest_;
};

Contest* SimulatedResultsTest::contest_ = nullptr;

TEST_F(SimulatedResultsTest, EveryStepEndsAtTheMenuWithStatusZero) {
  for (const auto& [step, run] : contest_->runs) {
    EXPECT_EQ(run.status, 0) << step << ": " << run.errors;
    EXPECT_NE(run.output.find("Enter desired command : X"), std::string::npos) << step;
  }
}

// Each receipt's claimed score comes back in its report as the claimed score.
TEST_F(SimulatedResultsTest, ReceiptsAndTheirClaimedScoresInTheReports) {
  const Contest& c = *contest_;
  for (const std::string& call : c.receipt_calls) {
    const std::string receipt = c.Get("receipt/" + call + ".txt");
    const std::string claimed = After(receipt, "Your claimed score before log checking = ");
    ASSERT_FALSE(claimed.empty()) << call;
    const std::string qsos = Words(After(c.Report(call), "There were ")).at(0);
    EXPECT_NE(receipt.find("\r\n\r\nThis is a receipt of your log - it is not your final "
                           "score.\r\n\r\nThere were " + qsos +
                           " entries found in your log - including dupes.\r\n"),
              std::string::npos)
        << call;
    const std::string shown = After(c.Report(call), "   Claimed score = ");
    EXPECT_EQ(shown, std::stoi(claimed) > 0 ? claimed : "") << call;
  }
  for (size_t i = 1; i < c.calls.size(); i += 2)
    EXPECT_EQ(After(c.Report(c.calls[i]), "   Claimed score = "), "") << c.calls[i];
}

// M ranks every receipt (there are more than 51), highest first; with Y
// only the team stations', and the menu then shows the answer.
TEST_F(SimulatedResultsTest, ClaimedScoresOfEveryReceiptInBothModes) {
  const Contest& c = *contest_;
  std::map<std::string, std::string> claimed;
  for (const std::string& call : c.receipt_calls)
    claimed[call] = After(c.Get("receipt/" + call + ".txt"),
                          "Your claimed score before log checking = ");
  for (const std::string step : {"MN", "MY"}) {
    const std::vector<std::string> lines = Lines(c.files.at(step));
    size_t team = 0;
    for (const auto& [call, score] : claimed) team += call.size() == 4 && call[0] == 'P' &&
                                                      (call[1] == 'T' || call[1] == 'W') &&
                                                      call[2] == '5';
    EXPECT_EQ(lines.size(), step == std::string("MN") ? claimed.size() : team) << step;
    long previous = 1L << 40;
    for (const std::string& line : lines) {
      ASSERT_EQ(line.size(), 21u) << line;
      const std::vector<std::string> w = Words(line);
      EXPECT_EQ(w.at(1), claimed.at(w.at(0))) << line;
      EXPECT_LE(std::stol(w[1]), previous) << line;
      previous = std::stol(w[1]);
    }
    EXPECT_NE(c.runs.at(step).output.find("I found " + std::to_string(lines.size()) +
                                          " logs.\nI found " + std::to_string(lines.size()) +
                                          " score entries"),
              std::string::npos);
    EXPECT_NE(c.runs.at(step).output.find("Last command executed = " + std::string(1, step[1])),
              std::string::npos);
  }
  EXPECT_GT(Lines(c.files.at("MN")).size(), 51u);
}

// Each command's outcome line under the menu, its figures those of the files
// it wrote.
TEST_F(SimulatedResultsTest, EachCommandSaysWhatItDidWithTheFilesFigures) {
  const Contest& c = *contest_;
  auto shows = [&](const std::string& step, const std::string& line) {
    EXPECT_NE(c.runs.at(step).output.find("\n" + line + "\n"), std::string::npos)
        << step << ": " << line;
  };
  shows("G", std::to_string(Lines(c.files.at("G")).size()) + " calls added to ZELK.DBA from " +
                 std::to_string(c.calls.size()) + " logs");
  shows("C", std::to_string(Lines(c.files.at("C")).size() - 1) + " rows written to SCORES.TXT");
  shows("P1", std::to_string(Lines(c.files.at("P1")).size() - 2) + " rows written to QSOPTSUM.TXT");
  shows("MN", std::to_string(Lines(c.files.at("MN")).size()) + " rows written to ZELKCLM.TXT");
  shows("MY", std::to_string(Lines(c.files.at("MY")).size()) + " rows written to ZELKCLM.TXT");
  shows("Y1", std::to_string(c.calls.size()) + " reports given a busts-found section");
  shows("Y2", "0 reports given a busts-found section");
  shows("Q", std::to_string(c.receipt_calls.size()) + " receipts written to receipt");
  shows("QALL", std::to_string(c.calls.size()) + " receipts written to receipt");
  EXPECT_NE(c.a_after_y.output.find("\n" + std::to_string(c.calls.size()) +
                                    " reports written to rpt, 0 logs already current, " +
                                    std::to_string(c.calls.size()) +
                                    " reports lost their busts-found section: run Y again\n"),
            std::string::npos);
}

// Q ALL writes a receipt for every binary log, each byte for byte the one Q
// wrote for that call alone.
TEST_F(SimulatedResultsTest, ReceiptsOfAllAreThoseWrittenOneAtATime) {
  const Contest& c = *contest_;
  for (const std::string& call : c.calls)
    EXPECT_TRUE(fs::exists(c.dir / "receipt" / (call + ".txt"))) << call;
  EXPECT_EQ(c.scratch->fs().List("contest/receipt", "*").size(), c.calls.size());
  ASSERT_GT(c.receipts_one_at_a_time.size(), 50u);
  for (const auto& [call, receipt] : c.receipts_one_at_a_time)
    EXPECT_EQ(c.Get("receipt/" + call + ".txt"), receipt) << call;
}

// Every number of every SCORES.TXT line, traced back to the report of its
// call; the lines in order of final score, equal scores in directory order.
TEST_F(SimulatedResultsTest, ScoresTraceBackToTheReports) {
  const Contest& c = *contest_;
  const std::vector<std::string> lines = Lines(c.files.at("C"));
  ASSERT_EQ(lines.size(), c.calls.size() + 1);
  EXPECT_EQ(lines[0],
            "CALL         160C 160P  80C  80P  40C  40P  20C  20P  15C  15P  10C  10P"
            "   TOTQ 160M   80M   40M   20M   15M   10M   TOTM   QSOP    SCORE  ERRORS");
  const char* const bands[] = {"160", "80", "40", "20", "15", "10"};
  long previous_score = 1L << 40;
  size_t previous_index = 0;
  // A line names its station by the call of the report's title line.
  std::map<std::string, std::string> report_of;
  for (const std::string& file : c.calls)
    report_of[Words(Lines(c.Report(file)).at(0)).back()] = file;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string call = Words(line).at(0);
    ASSERT_TRUE(report_of.contains(call)) << line;
    const std::string file = report_of.at(call);
    const ReportFigures f = ReadFigures(c.Report(file));
    // Fixed columns: the call in 12, twelve counts of 5, the total of 7.
    long total_valid = 0;
    for (int b = 0; b < 6; ++b)
      for (int m = 0; m < 2; ++m) {
        const std::string label = std::string(bands[b]) + (m == 0 ? "CW" : "SSB");
        const std::string cell = line.substr(12 + 5 * (2 * b + m), 5);
        const std::string expected = f.valid.contains(label) ? f.valid.at(label) : "0";
        EXPECT_EQ(Words(cell).at(0), expected) << call << " " << label;
        total_valid += std::stol(expected);
      }
    EXPECT_EQ(std::stol(line.substr(72, 7)), total_valid) << call;
    // Six multiplier groups of 6 characters from column 81.
    for (int b = 0; b < 6; ++b) {
      const std::string group = line.substr(80 + 6 * b, 6);
      const std::string zones = f.zones.contains(bands[b]) ? f.zones.at(bands[b]) : "0";
      const std::string societies =
          f.societies.contains(bands[b]) ? f.societies.at(bands[b]) : "0";
      EXPECT_EQ(group.substr(0, 2), std::string(zones.size() < 2 ? " " : "") + zones) << call;
      EXPECT_EQ(Words(group.substr(3)).at(0), societies) << call;
    }
    const std::vector<std::string> tail = Words(line.substr(116));
    ASSERT_EQ(tail.size(), 4u) << line;
    EXPECT_EQ(tail[0], f.total_mults) << call;
    EXPECT_EQ(tail[1], f.total_points) << call;
    EXPECT_EQ(tail[2], f.final_score) << call;
    EXPECT_EQ(tail[3], f.error_rate) << call;
    EXPECT_EQ(std::stol(tail[2]), std::stol(tail[0]) * std::stol(tail[1])) << call;
    const long score = std::stol(tail[2]);
    const size_t index = std::find(c.calls.begin(), c.calls.end(), file) - c.calls.begin();
    EXPECT_TRUE(score < previous_score || (score == previous_score && index > previous_index))
        << line;
    previous_score = score;
    previous_index = index;
  }
}

TEST_F(SimulatedResultsTest, QSOPointsByModeTraceBackAndRepeat) {
  const Contest& c = *contest_;
  EXPECT_EQ(c.files.at("P1"), c.files.at("P2"));
  const std::vector<std::string> lines = Lines(c.files.at("P1"));
  ASSERT_EQ(lines.size(), c.calls.size() + 2);
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::vector<std::string> w = Words(lines[i]);
    ASSERT_EQ(w.size(), 6u) << lines[i];
    const ReportFigures f = ReadFigures(c.Report(w[0]));
    EXPECT_EQ(w[1], f.total_points) << lines[i];
    EXPECT_EQ(w[2], f.cw_points) << lines[i];
    EXPECT_EQ(w[4], f.phone_points) << lines[i];
    EXPECT_EQ(std::stol(w[1]), std::stol(w[2]) + std::stol(w[4])) << lines[i];
  }
}

// Y gives every report one section; each quoted line stands in the report
// it names and names the station; a second Y adds nothing.
TEST_F(SimulatedResultsTest, BustsFoundInOtherLogsOncePerReport) {
  const Contest& c = *contest_;
  std::map<std::string, int> kinds;
  for (const std::string& call : c.calls) {
    const std::string report = c.Report(call);
    EXPECT_EQ(report, c.reports_after_first_y.at(call)) << call;
    const size_t at = report.find("\r\nBUSTS FOUND IN OTHER LOGS\r\n");
    ASSERT_NE(at, std::string::npos) << call;
    EXPECT_EQ(report.find("BUSTS FOUND", at + 10), std::string::npos) << call;
    const std::vector<std::string> section = Lines(report.substr(at));
    int matches = 0;
    for (size_t i = 7; i < section.size() && !section[i].empty(); ++i, ++matches) {
      const std::string& quoted = section[i];
      const std::string other = quoted.substr(0, quoted.find(": "));
      const std::string line = quoted.substr(other.size() + 2);
      EXPECT_NE(c.Report(other).find("\r\n" + line + "\r\n"), std::string::npos) << quoted;
      EXPECT_NE(line.find(call), std::string::npos) << call << ": " << quoted;
      if (line.find(" is a dupe") != std::string::npos) ++kinds["dupe"];
      if (line.find("correct call is") != std::string::npos) ++kinds["bust"];
      if (line.find("QSO not found in log.") != std::string::npos) ++kinds["nil"];
      if (line.find(" should be ") != std::string::npos) ++kinds["exchange"];
    }
    EXPECT_TRUE(section.back().starts_with("Number of busts found in other logs = " +
                                           std::to_string(matches) + " ("))
        << call;
  }
  for (const char* kind : {"dupe", "bust", "nil", "exchange"}) EXPECT_GT(kinds[kind], 0) << kind;
}

// Y gives each report the section that appending one report after the
// other, each time reading every other report, gives.
TEST_F(SimulatedResultsTest, BustsFoundAreThoseOfOneReportAfterTheOther) {
  FileSystem before_y(contest_->before_y);
  for (const std::string& name : before_y.List("rpt", "*.rpt")) {
    const std::string path = "rpt\\" + name;
    if (!HasBustsFoundSection(before_y, path))
      AppendBustsFoundInOtherLogs(before_y, name.substr(0, name.find('.')), path);
  }
  for (const std::string& call : contest_->calls) {
    std::string report;
    ASSERT_TRUE(before_y.ReadFile("rpt/" + call + ".RPT", report));
    EXPECT_EQ(contest_->reports_after_first_y.at(call), report) << call;
  }
}

// Command P on the reports of a contest of 4,000 logs: no stop.
TEST_F(SimulatedResultsTest, QSOPointsByModeOverFourThousandReports) {
  TestDirectory big{{"logs", "bwr", "brc", "rpt", "receipt"}};
  for (const char* file : {"CTY.DAT", "DATEFILE", "BADCALLS.DAT", "ZELK.DBA", "TITLE.DAT"})
    fs::copy_file(contest_->dir / file, big.path() / file);
  for (int i = 0; i < 4000; ++i)
    big.Put("rpt/R" + std::to_string(i) + ".RPT",
            contest_->Report(contest_->calls[size_t(i) % contest_->calls.size()]));
  const ProgramRun run = RunZelkcheck(big.path(), " PYAXX");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Lines(big.Get("QSOPTSUM.TXT")).size(), 4002u);
  EXPECT_EQ(run.output.find("MaxQSOPointReportEntries reached"), std::string::npos);
}

}  // namespace
}  // namespace zelk
