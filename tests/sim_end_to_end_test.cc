// A generated contest through the whole program: zelksim writes the logs and
// the record of every mistake it put in, zelkcheck runs K, G, D and A with
// keys piped in, and the reports are scored against that record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "checks/possible_calls.h"
#include "platform/test_directory.h"
#include "csv_rows.h"
#include "report_verdicts.h"
#include "run_program.h"
#include "sim_faults.h"
#include "text_lines.h"
#include "text/callsign.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The first word of every line: the calls of ZELK.DBA or UNSTABLE.DAT.
std::set<std::string> FirstWords(const std::string& text) {
  std::set<std::string> calls;
  for (const std::string& line : Lines(text)) {
    std::vector<std::string> words = Words(line);
    if (!words.empty()) calls.insert(words[0]);
  }
  return calls;
}

// The contest after each command: generated once for all tests, as each
// step takes its input from the one before.
struct Contest {
  std::unique_ptr<TestDirectory> scratch = std::make_unique<TestDirectory>();
  fs::path dir = scratch->path() / "contest";
  std::vector<std::string> calls;  // the logs' calls, from logs/CALL.log
  std::vector<Fault> faults;
  std::map<std::string, ProgramRun> runs;  // by command
  std::string problems_after_k;            // ZELKLOG.DAT as K left it
  std::set<std::string> database, unstable;
  std::map<std::string, ReportVerdicts> reports;  // by call
  std::map<std::string, std::string> report_texts, tables;  // by call

  std::string Get(const std::string& name) const { return scratch->Get("contest/" + name); }
};

Contest* MakeContest() {
  auto* contest = new Contest;
  std::string command = std::string(ZELKSIM_BINARY) + " --seed 1 --logs 120 --qsos 100 '" +
                        contest->dir.string() + "' >/dev/null";
  if (std::system(command.c_str()) != 0) return contest;
  contest->faults = ReadFaults(contest->Get("SIMFAULT.TXT"));
  fs::create_directory(contest->dir / "verdicts");
  for (const auto& entry : fs::directory_iterator(contest->dir / "logs")) {
    if (entry.path().extension() == ".log") contest->calls.push_back(entry.path().stem());
  }
  // Each byte is a key: the one after the start-up lines, the command and
  // its answers, then X for the closing "Press any key" and to leave.
  const std::pair<const char*, std::string> kSteps[] = {
      {"K", " KY"}, {"G", " GY2\n"}, {"D", " DY"}, {"A", " AA"}};
  for (const auto& [name, keys] : kSteps) {
    contest->runs[name] = RunZelkcheck(contest->dir, keys + "XXXX");
    if (std::string(name) == "K") contest->problems_after_k = contest->Get("ZELKLOG.DAT");
  }
  contest->database = FirstWords(contest->Get("ZELK.DBA"));
  contest->unstable = FirstWords(contest->Get("UNSTABLE.DAT"));
  for (const std::string& call : contest->calls) {
    if (fs::exists(contest->dir / "rpt" / (call + ".RPT"))) {
      contest->report_texts[call] = contest->Get("rpt/" + call + ".RPT");
      contest->reports[call] = ReadReportVerdicts(contest->report_texts[call]);
    }
    if (fs::exists(contest->dir / "verdicts" / (call + ".csv")))
      contest->tables[call] = contest->Get("verdicts/" + call + ".csv");
  }
  return contest;
}

class SimulatedContestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { contest_ = MakeContest(); }
  void SetUp() override { ASSERT_GE(contest_->calls.size(), 120u) << "zelksim wrote no contest"; }
  static void TearDownTestSuite() {
    delete contest_;
    contest_ = nullptr;
  }
  static Contest* contest_;
};

Contest* SimulatedContestTest::contest_ = nullptr;

TEST_F(SimulatedContestTest, EveryCommandRunsToTheMenuAndEveryLogGetsAReport) {
  const Contest& contest = *contest_;
  for (const auto& [name, run] : contest.runs) {
    EXPECT_EQ(run.status, 0) << name << ": " << run.errors;
  }
  for (const std::string& call : contest.calls) {
    EXPECT_TRUE(fs::exists(contest.dir / "bwr" / (call + ".BWR"))) << call;
    EXPECT_TRUE(contest.reports.contains(call)) << call;
  }
}

// K and A end with what they did: every log converted, its QSOs counted once
// (as many as the reports hold), every log reported, shown again under the
// main menu's commands.
TEST_F(SimulatedContestTest, KAndASayWhatTheyDid) {
  const Contest& contest = *contest_;
  int qsos = 0;
  for (const auto& [call, report] : contest.reports) qsos += report.qsos;
  const std::string converted = std::to_string(contest.calls.size()) + " logs converted, " +
                                std::to_string(qsos) + " QSOs accepted\n\nPress any key";
  EXPECT_NE(contest.runs.at("K").output.find("ZELKLOG.DAT\n" + converted), std::string::npos)
      << contest.runs.at("K").output;
  const std::string reported =
      std::to_string(contest.calls.size()) + " reports written to rpt, 0 logs already current\n";
  const std::string& a = contest.runs.at("A").output;
  // The last log's cross check, then the logs checked again for the bad
  // calls the run learned, silently but for that one line.
  const std::string again = " logs again for the bad calls this run learned.\n";
  const size_t checking = a.find("Performing cross check\nChecking ");
  ASSERT_NE(checking, std::string::npos) << a;
  const size_t count = checking + std::string("Performing cross check\nChecking ").size();
  const size_t count_end = a.find(again, count);
  ASSERT_NE(count_end, std::string::npos);
  EXPECT_GT(std::stoi(a.substr(count, count_end - count)), 0);
  EXPECT_EQ(a.substr(count_end + again.size(), reported.size()), reported);
  EXPECT_NE(a.find("Log Check Reports.\n\n" + reported + "\n  Enter desired command : X"),
            std::string::npos);
}

// A bust that leaves no digit or no letter in the call makes the line one
// the conversion rejects.
bool RejectedBust(const Fault& fault) {
  return fault.kind == "bust" && !CouldBeWorkedCall(fault.call);
}

// K takes every QSO line but those the simulator made unusable on purpose
// (a date that DATEFILE lacks, an RTTY QSO, a call without a digit), and
// reports nothing else to ZELKLOG.DAT but mail headers, which its list of
// known decorations lacks.
TEST_F(SimulatedContestTest, ConversionTakesEveryCabrilloVarietyTheSimulatorWrites) {
  const Contest& contest = *contest_;
  std::map<std::string, std::vector<const Fault*>> rejectable;  // by station
  for (const Fault& fault : contest.faults) {
    if (fault.kind == "date" || fault.kind == "mode" || RejectedBust(fault))
      rejectable[fault.station].push_back(&fault);
  }
  for (const std::string& call : contest.calls) {
    std::string log = contest.Get("logs/" + call + ".log");
    int qso_lines = 0;
    for (const std::string& line : Lines(log)) qso_lines += line.starts_with("QSO:");
    auto report = contest.reports.find(call);
    if (report == contest.reports.end()) continue;
    EXPECT_EQ(report->second.qsos, qso_lines - static_cast<int>(rejectable[call].size())) << call;
  }

  std::string station;
  std::set<std::string> converted;
  std::map<std::string, int> out_of_range;
  for (const std::string& line : Lines(contest.problems_after_k)) {
    if (line.starts_with("Converting file ")) {
      station = line.substr(16, line.find(".log") - 16);
      converted.insert(station);
    } else if (line == "Time or date out of range!!!") {
      ++out_of_range[station];
    } else if (line.starts_with("QSO:")) {
      std::vector<std::string> words = Words(line);
      auto& open = rejectable[station];
      auto fault = std::find_if(open.begin(), open.end(), [&](const Fault* f) {
        bool outside = words.size() > 3 && (words[3] == "2006-07-10" || words[3] == "2006/07/10");
        bool rtty = words.size() > 2 && words[2] == "RY";
        return words.size() > 8 && words[8] == f->call &&
               (f->kind == "date" ? outside : f->kind == "mode" ? rtty : true);
      });
      EXPECT_NE(fault, open.end()) << station << ": " << line;
      if (fault != open.end()) open.erase(fault);
    } else {
      std::string log = contest.Get("logs/" + station + ".log");
      std::string before_log = Upper(log.substr(0, log.find("START-OF-LOG")));
      EXPECT_NE(before_log.find(line), std::string::npos) << station << ": " << line;
    }
  }
  EXPECT_EQ(converted.size(), contest.calls.size());
  for (const Fault& fault : contest.faults) {
    if (fault.kind == "date") --out_of_range[fault.station];
  }
  for (const auto& [call, count] : out_of_range) EXPECT_EQ(count, 0) << call;
}

// What became of one fault in its station's report.
enum class Outcome { Found, Missed, NotFindable };

class Scorer {
 public:
  explicit Scorer(const Contest& contest) : contest_(contest) {
    for (const auto& [call, report] : contest.reports) {
      for (const VerdictLine& line : report.lines) open_[call].push_back(&line);
    }
  }

  // A removed QSO or a listed unique counts once: the line is used up.
  const VerdictLine* Take(const Fault& fault, Verdict verdict, const std::string& call,
                          const std::string& received = "", int minute = -1) {
    auto& lines = open_[fault.station];
    for (auto at = lines.begin(); at != lines.end(); ++at) {
      const VerdictLine& line = **at;
      if (line.verdict == verdict && line.band == fault.band && line.call == call &&
          (received.empty() || line.received == received) &&
          (minute < 0 || line.minute == minute)) {
        lines.erase(at);
        return &line;
      }
    }
    return nullptr;
  }

  Outcome Score(const Fault& fault) {
    if (fault.kind == "nil") {
      return Take(fault, Verdict::NotInLog, fault.call) ? Outcome::Found : Outcome::Missed;
    }
    if (fault.kind == "dupe") {
      return Take(fault, Verdict::Dupe, fault.call) ? Outcome::Found : Outcome::Missed;
    }
    if (fault.kind == "exchange") return ScoreExchange(fault);
    return ScoreBust(fault);
  }

 private:
  bool InDatabase(const std::string& call) const { return contest_.database.contains(call); }
  bool HasLog(const std::string& call) const {
    return std::find(contest_.calls.begin(), contest_.calls.end(), call) != contest_.calls.end();
  }

  // The database has no exchange to judge for a station that only one log
  // worked (a unique), nor for one whose logs disagreed (unstable).
  Outcome ScoreExchange(const Fault& fault) {
    std::string root = RootCall(fault.call);
    if (!InDatabase(root) || contest_.unstable.contains(root)) return Outcome::NotFindable;
    std::string logged = fault.note.substr(fault.note.find("->") + 2).substr(0, 6);
    return Take(fault, Verdict::BadExchange, root, logged) ? Outcome::Found : Outcome::Missed;
  }

  Outcome ScoreBust(const Fault& fault) {
    if (RejectedBust(fault)) return Outcome::NotFindable;  // in ZELKLOG.DAT, no report
    std::string root = RootCall(fault.call);
    // Two logs that busted a call the same way put it into the database as
    // a good call (G needs two hits); without a log of that call, nothing
    // can tell it from a station that sent no log.
    if (InDatabase(root) && !HasLog(root)) return Outcome::NotFindable;
    if (Take(fault, Verdict::BadCall, fault.call) || Take(fault, Verdict::NotInLog, fault.call) ||
        Take(fault, Verdict::BadExchange, root) || Take(fault, Verdict::Dupe, fault.call)) {
      return Outcome::Found;
    }
    const VerdictLine* unique = Take(fault, Verdict::Unique, fault.call, "", fault.minute);
    if (!unique) return Outcome::Missed;
    // The possible calls can name the station only when it is in the
    // database and the bust is a change that the possible-call test knows
    // (one character changed, two neighbours swapped, one inserted at the
    // ends or at position 3 or 4); otherwise the unique itself is all that
    // the reviewer gets.
    std::string true_root = RootCall(fault.true_call);
    if (!InDatabase(true_root) || !IsPossibleCall(true_root, fault.call)) return Outcome::Found;
    const auto& calls = unique->possible_calls;
    return std::find(calls.begin(), calls.end(), true_root) != calls.end() ? Outcome::Found
                                                                          : Outcome::Missed;
  }

  const Contest& contest_;
  std::map<std::string, std::vector<const VerdictLine*>> open_;  // by station
};

TEST_F(SimulatedContestTest, ReportsRemoveAtLeast95PercentOfTheFindableFaults) {
  struct Tally {
    const char* name;
    int found = 0, missed = 0, not_findable = 0;
  };
  std::map<std::string, Tally> tallies = {{"nil", {"NILs"}},
                                          {"dupe", {"dupes"}},
                                          {"exchange", {"wrong exchanges"}},
                                          {"bust", {"busted calls"}}};
  Scorer scorer(*contest_);
  for (const Fault& fault : contest_->faults) {
    auto tally = tallies.find(fault.kind);
    if (tally == tallies.end() || !contest_->reports.contains(fault.station)) continue;
    switch (scorer.Score(fault)) {
      case Outcome::Found: ++tally->second.found; break;
      case Outcome::Missed:
        ++tally->second.missed;
        std::printf("  missed %s %s %s minute %d %dm (%s)\n", fault.kind.c_str(),
                    fault.station.c_str(), fault.call.c_str(), fault.minute, fault.band,
                    fault.true_call.c_str());
        break;
      case Outcome::NotFindable: ++tally->second.not_findable; break;
    }
  }
  for (const auto& [kind, tally] : tallies) {
    int findable = tally.found + tally.missed;
    double fraction = findable == 0 ? 0 : 100.0 * tally.found / findable;
    std::printf("%-16s %4d of %4d found (%5.1f%%), %d not findable by the rules\n", tally.name,
                tally.found, findable, fraction, tally.not_findable);
    EXPECT_GT(findable, 30) << tally.name;
    EXPECT_GE(fraction, 95.0) << tally.name;
  }
}

// Each verdict table says what its report says: one row per QSO, and the
// QSOs that the report's sections name, by verdict, band and call as the
// line shows it, are the rows of that status; the counted rows are the
// report's valid QSOs; the points less the penalty points are its TOTAL
// QSO points, and a bad call's correct call or country is the one its line
// names.
TEST_F(SimulatedContestTest, EveryTableAgreesWithItsReport) {
  const Contest& contest = *contest_;
  using Named = std::multiset<std::tuple<Verdict, int, std::string>>;
  const std::map<std::string, Verdict> kVerdictOf = {
      {"dupe", Verdict::Dupe},           {"bad_call", Verdict::BadCall},
      {"unique", Verdict::Unique},       {"bad_exchange", Verdict::BadExchange},
      {"not_in_log", Verdict::NotInLog}};
  int uniques = 0, found_elsewhere = 0, penalised = 0;
  for (const auto& [call, report] : contest.reports) {
    ASSERT_TRUE(contest.tables.contains(call)) << call;
    const std::vector<CsvRecord> rows = ReadCsvRecords(contest.tables.at(call));
    EXPECT_EQ(static_cast<int>(rows.size()), report.qsos) << call;
    Named in_report, in_table;
    std::multiset<std::pair<std::string, std::string>> correct_in_report, correct_in_table;
    for (const VerdictLine& line : report.lines) {
      in_report.insert({line.verdict, line.band, line.call});
      if (line.verdict == Verdict::BadCall) correct_in_report.insert({line.call, line.correct});
    }
    int counted = 0, points = 0, penalty_points = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const CsvRecord& row = rows[i];
      EXPECT_EQ(row.at("position"), std::to_string(i + 1)) << call;
      counted += row.at("counted") == "yes";
      points += std::stoi(row.at("points"));
      penalty_points += std::stoi(row.at("penalty_points"));
      penalised += row.at("penalty_points") != "0";
      found_elsewhere += !row.at("other_call").empty();
      auto verdict = kVerdictOf.find(row.at("status"));
      if (verdict == kVerdictOf.end()) {
        EXPECT_TRUE(row.at("status") == "valid" || row.at("status") == "zero_points")
            << call << " " << row.at("status");
        continue;
      }
      uniques += verdict->second == Verdict::Unique;
      // The lines show a bad exchange's root call, a wrong country's call
      // without "/MM".
      std::string shown = row.at("call");
      if (verdict->second == Verdict::BadExchange) shown = RootCall(shown);
      if (verdict->second == Verdict::BadCall && shown.size() > 6 && shown.ends_with("/MM"))
        shown.resize(shown.size() - 3);
      in_table.insert({verdict->second, std::stoi(row.at("band")), shown});
      if (verdict->second == Verdict::BadCall) {
        correct_in_table.insert({shown, row.at("correct")});
        EXPECT_FALSE(row.at("correct").empty()) << call << " " << shown;
      }
    }
    EXPECT_EQ(in_table, in_report) << call;
    EXPECT_EQ(correct_in_table, correct_in_report) << call;
    const std::string& text = contest.report_texts.at(call);
    EXPECT_EQ(points - penalty_points, report.total_qso_points) << call;
    const size_t valid = text.find("      Valid QSOs = ");
    ASSERT_NE(valid, std::string::npos) << call;
    EXPECT_EQ(std::stoi(text.substr(valid + 19)), counted) << call;
  }
  EXPECT_GT(uniques, 20);
  EXPECT_GT(found_elsewhere, 1000);
  EXPECT_GT(penalised, 100);
}

TEST(ReportVerdictsTest, ReadsEachSectionsQsoLines) {
  const std::string report =
      "There were 9 calls found.\r\n"
      "DUPE CHECK RESULTS\r\n"
      "------------------\r\n"
      "K1ABC/P is a dupe on  20CW  at line # 10\r\n"
      "\r\n"
      "There was one dupe found.  You might have marked these dupes.  For electronic\r\n"
      "CALLSIGN CHECK RESULTS\r\n"
      "----------------------\r\n"
      " 40CW  K1ABD is a busted call.  The correct call is K1ABC.\r\n"
      "\r\n"
      "160SSB DL/K1AB is logged in the wrong country.  The correct country is K.\r\n"
      "\r\n"
      " 80CW  N0WE is unique.  Freq = 3522  Time = 40\r\n"
      "Possible calls : N0WER N0WF\r\n"
      "N0WG\r\n"
      "\r\n"
      " 15CW  W9ZZ is unique.  Freq = 21025  Time = 77\r\n"
      "\r\n"
      "EXCHANGE CHECK RESULTS\r\n"
      " 10CW  HG0HQ : ARRL should be MRASZ\r\n"
      "CROSS CHECK RESULTS\r\n"
      " 15SSB PY3AU QSO not found in log.\r\n"
      "MULTIPLIER CALCULATION\r\n"
      " 15SSB PY3AU QSO not found in log.\r\n";
  ReportVerdicts verdicts = ReadReportVerdicts(report);
  EXPECT_EQ(verdicts.qsos, 9);
  struct Expected {
    Verdict verdict;
    int band;
    const char* call;
    int minute;
    const char* received;
    std::vector<std::string> possible_calls;
  };
  const Expected expected[] = {
      {Verdict::Dupe, 20, "K1ABC/P", -1, "", {}},
      {Verdict::BadCall, 40, "K1ABD", -1, "", {}},
      {Verdict::BadCall, 160, "DL/K1AB", -1, "", {}},
      {Verdict::Unique, 80, "N0WE", 40, "", {"N0WER", "N0WF", "N0WG"}},
      {Verdict::Unique, 15, "W9ZZ", 77, "", {}},
      {Verdict::BadExchange, 10, "HG0HQ", -1, "ARRL", {}},
      {Verdict::NotInLog, 15, "PY3AU", -1, "", {}},
  };
  ASSERT_EQ(verdicts.lines.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const VerdictLine& line = verdicts.lines[i];
    EXPECT_EQ(line.verdict, expected[i].verdict) << i;
    EXPECT_EQ(line.band, expected[i].band) << i;
    EXPECT_EQ(line.call, expected[i].call) << i;
    EXPECT_EQ(line.minute, expected[i].minute) << i;
    EXPECT_EQ(line.received, expected[i].received) << i;
    EXPECT_EQ(line.possible_calls, expected[i].possible_calls) << i;
  }
}

}  // namespace
}  // namespace zelk
