#include "commands/reports/report_driver.h"

#include <optional>
#include <string>
#include <vector>

#include "checks/bad_call_dependence.h"
#include "checks/callsign_check.h"
#include "checks/cross_check.h"
#include "checks/dupe_check.h"
#include "checks/exchange_check.h"
#include "checks/prepared_log.h"
#include "checks/scoring.h"
#include "commands/reports/clock_file.h"
#include "commands/reports/verdict_files.h"
#include "commands/shell/outcome.h"
#include "commands/shell/session.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "logs/log_limit.h"
#include "logs/qso_list_loaders.h"
#include "logs/qso_lists.h"
#include "platform/ordered_work.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "report/busts_in_other_logs.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

enum class Batch { kAllLogs, kTeamLogs };

// Writes the header into the report, unless the report cannot be created:
// then it gets none, and moving it into place fails, naming the file. True
// when the header had to ask for the title (TITLE.DAT unreadable), a key
// wait.
bool StartReport(Session& p, const std::string& report_file, TextBuffer& report,
                 bool one_log_form, HeadFileTexts& texts) {
  if (!p.fs.CanCreate(report_file)) return false;
  const bool asks_title = !ReportTextLines(p, texts, kTitleFile);
  WriteReportHeader(p, report, one_log_form, texts);
  return asks_title;
}

// The report texts a batch keeps, forgotten with what the batch knows of
// the files (at a key wait, when the operator may have edited them).
struct BatchReportTexts {
  HeadFileTexts texts;
  uint64_t forgets = 0;

  HeadFileTexts& Current(const CrossCheckLogs& other_logs) {
    if (other_logs.forgets != forgets) {
      texts = {};
      forgets = other_logs.forgets;
    }
    return texts;
  }
};

// The finished report replaces rpt\CALL.RPT in one step, now or behind as
// `writes` tells.
void FinishReport(Session& p, const std::string& report_file, const TextBuffer& report,
                  FileWrites writes = FileWrites::kNow) {
  if (writes == FileWrites::kBehind) p.fs.WriteBehind(report_file, report.Text());
  else p.fs.WriteFile(report_file, report.Text());
}

// Escape between two logs ends the program, the bad calls found so far saved.
// Any other key read makes the batch forget what it knew of the files.
void StopIfOperatorAborts(Session& p, CrossCheckLogs& other_logs) {
  Keyboard& keys = p.console.keyboard();
  while (keys.KeyWaiting()) {
    ForgetFreshness(other_logs);
    if (keys.ReadKey() != kEscape) continue;
    ShowError(p.console, "Aborted by operator");
    SaveBadCalls(p.fs, p.reference.bad_calls);
    PressAnyKey(p.console);
    FreeMemoryAndHalt(p);
  }
}

// True when the report that writing the log's report would replace holds a
// busts-found section, which the new report lacks until Y runs again.
bool ReplacesBustsFound(const Session& p, const std::string& report_file) {
  return p.fs.Exists(report_file) && HasBustsFoundSection(p.fs, report_file);
}

void ShowBatchIntroduction(Session& p, Batch batch) {
  ShowTitle(p.console, batch == Batch::kAllLogs ? "CHECK ALL IARU HF LOGS"
                                                : "CHECK ALL ZELK LOGS");
  Screen& s = p.console.screen();
  if (batch == Batch::kAllLogs) {
    s.WriteLine("This procedure will check all the logs found in the active directory and");
  } else {
    s.WriteLine("This procedure will check only the ZELK logs found in the active directory and");
  }
  s.WriteLine("generate report files for each of them.  It will sort them in order of the");
  s.WriteLine("number of QSOs found in the log, doing the big logs first.");
  s.NewLine();
  if (batch == Batch::kAllLogs) {
    s.WriteLine("This can take a very long time.  Pressing the escape key will stop the");
    s.WriteLine("process after the completion of the current log.");
    s.NewLine();
  }
}

// The report commands need the country table and the rpt subdirectory.
bool RefuseReports(Session& p) {
  return RefuseWithoutCountries(p) || RefuseWithoutDirectory(p, kReportDirectory);
}

// The work made ahead, the checks' while one log is checked.
struct PreparedFor {
  PreparedFor(Session& p, const PreparedLog& prepared) : p(p) { p.scratch.prepared = &prepared; }
  ~PreparedFor() { p.scratch.prepared = nullptr; }
  Session& p;
};

// A log a batch wrote a report for, for checking it again: what its
// verdicts depend on of the bad-call list, and its report's header, which
// stays as it was (so that no title is asked for again).
struct CheckedLog {
  BadCallDependence dependence;
  std::string header;
};

// While a batch checks logs again, the checks show nothing and wait for no key.
struct QuietChecks {
  explicit QuietChecks(Session& p) : p(p) { p.console_notices.quiet = true; }
  ~QuietChecks() { p.console_notices.quiet = false; }
  Session& p;
};

// One log of a batch after the other, with what the batch keeps between them.
struct BatchRun {
  Session& p;
  Batch batch;
  FileWrites writes;
  CrossCheckLogs other_logs{};
  BatchReportTexts report_texts{};
  ReportCounts counts{};
  std::vector<std::optional<CheckedLog>> checked{};  // by position in the log list

  // Notes what the verdicts of the log just checked depend on, as `checked[i]`.
  void Note(size_t i, std::string_view call, std::string header, size_t pairs_at_start) {
    if (checked.size() <= i) checked.resize(i + 1);
    checked[i] = CheckedLog{{pairs_at_start, RootCall(call), p.lists.qso_list_log,
                             std::move(p.scratch.passed_over)},
                            std::move(header)};
  }

  // Checks the i-th log of the list again, quietly, its report rewritten.
  void CheckAgain(size_t i, const LogListEntry& entry, const PreparedLog& prepared) {
    {
      const QuietChecks quiet(p);
      const bool loaded = LoadLogIntoQSOArray(p, entry.call);
      ForgetLogFreshness(other_logs, entry.call);
      if (loaded && p.lists.qso_list_count > 0) {
        TextBuffer report;
        report.Write(checked[i]->header);
        CheckInto(i, entry.call, report, std::move(checked[i]->header), prepared);
      }
    }
    StopIfOperatorAborts(p, other_logs);
  }

  // Returns the log loaded for the check (null when none was).
  // `held_busts_found`: its report, before the batch, held a busts-found
  // section.
  std::shared_ptr<const BinaryLog> Check(size_t i, const LogListEntry& entry,
                                         const PreparedLog& prepared, bool held_busts_found) {
    Screen& s = p.console.screen();
    s.WriteLine("Processing " + entry.call + " with " + std::to_string(entry.qso_count) +
                " QSOs...");
    bool loaded = false;
    // A log that meets a limit gets no report; the batch goes on.
    try {
      loaded = LoadLogIntoQSOArray(p, entry.call);
      ForgetLogFreshness(other_logs, entry.call);  // loading may have converted it
      if (loaded && p.lists.qso_list_count > 0) {
        WriteReport(i, entry.call, prepared);
        ++counts.written;
        counts.lost_busts_found += held_busts_found;
      } else {
        ++counts.without_qsos;
      }
    } catch (const LogLimitMet& limit) {
      ForgetLogFreshness(other_logs, entry.call);
      SkipLogAtLimit(p, entry.call, limit);
      ++counts.at_limit;
    }
    StopIfOperatorAborts(p, other_logs);
    return loaded ? p.lists.qso_list_log : nullptr;
  }

  // Writes the report of the i-th log of the list, and notes what its
  // verdicts depend on.
  void WriteReport(size_t i, const std::string& call, const PreparedLog& prepared) {
    const std::string report_file = ReportFileName(call);
    TextBuffer report;
    if (StartReport(p, report_file, report, false, report_texts.Current(other_logs)))
      ForgetFreshness(other_logs);
    if (batch == Batch::kAllLogs)
      p.console.screen().WriteLine("There were " + std::to_string(p.lists.qso_list_count) +
                                   " calls found.");
    CheckInto(i, call, report, report.Text(), prepared);
  }

  // Checks the loaded log into `report`, which holds `header` so far, writes
  // the report and notes what its verdicts depend on.
  void CheckInto(size_t i, const std::string& call, TextBuffer& report, std::string header,
                 const PreparedLog& prepared) {
    const size_t pairs_at_start = BadCallCount(p.reference.bad_calls);
    const PreparedFor prepared_for(p, prepared);
    CheckLoadedLog(p, report, call, other_logs, writes);
    FinishReport(p, ReportFileName(call), report, writes);
    Note(i, call, std::move(header), pairs_at_start);
  }
};

// What is made ahead for one log of a batch: the checks' work for it, and
// the clock estimate's contacts of a log.
struct BatchItem {
  PreparedLog prepared;
  std::optional<PlannedContacts> clock;
};

// Checks again, in the batch's order, the logs whose verdicts the pairs
// learned since their check could change, until none is left: the files
// are then those that checking every log again until a pass learns no pair
// would write. The work for them is made ahead again when it was the first
// time.
void RecheckChangedLogs(BatchRun& run, const LogList& logs, const CheckBatchLogs* ahead,
                        SimilarCallsPool& similar_pool) {
  Session& p = run.p;
  for (;;) {
    std::vector<size_t> again;
    for (size_t i = 0; i < run.checked.size(); ++i)
      if (run.checked[i] &&
          PairsSinceCouldChange(p.reference.bad_calls, run.checked[i]->dependence))
        again.push_back(i);
    if (again.empty()) return;
    p.console.screen().WriteLine("Checking " + std::to_string(again.size()) +
                                 " logs again for the bad calls this run learned.");
    RunInOrder<PreparedLog>(
        ahead ? p.threads : 1, again.size(),
        [&](size_t k) {
          return ahead ? PrepareLog(*ahead, similar_pool, logs[again[k]].call) : PreparedLog{};
        },
        [&](size_t k, PreparedLog& prepared) {
          run.CheckAgain(again[k], logs[again[k]], prepared);
          return true;
        });
  }
}

std::vector<std::string> CallsOf(const LogList& logs) {
  std::vector<std::string> calls;
  for (const LogListEntry& entry : logs) calls.push_back(entry.call);
  return calls;
}

void RunBatch(Session& p, Batch batch) {
  if (RefuseReports(p)) return;
  ShowBatchIntroduction(p, batch);
  int key;
  do {
    key = AskChoice(p.console,
                    "(A)ll logs or only ones (W)ithout current reports? (escape to exit) : ");
  } while (key != 'A' && key != 'W' && key != kEscape);
  if (key == kEscape) return;
  Screen& s = p.console.screen();
  s.NewLine();
  int already_current = 0, skipped_in_gathering = 0;
  const LogList logs = GatherLogList(p, key == 'W', batch == Batch::kTeamLogs,
                                     &already_current, &skipped_in_gathering);
  // The database, when it is not loaded yet.
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, p.reference.database)) PressAnyKey(p.console);
  // With more than one thread, the checks' per-QSO work of the next logs is
  // made ahead while the program checks one (test mode shows each search and
  // waits, so it makes none ahead), and the files are written behind.
  const bool ahead = p.threads > 1 && logs.size() > 1 && !p.settings.test_mode;
  BatchRun run{p, batch, ahead ? FileWrites::kBehind : FileWrites::kNow};
  run.counts.already_current = already_current;
  run.counts.at_limit = skipped_in_gathering;
  // Looked at before any report is written, while no write is under way.
  std::vector<char> held_busts_found(logs.size());
  for (size_t i = 0; i < logs.size(); ++i)
    held_busts_found[i] = ReplacesBustsFound(p, ReportFileName(logs[i].call));
  const CheckBatchLogs batch_logs = ahead ? ReadBatchLogs(p, CallsOf(logs)) : CheckBatchLogs{};
  const bool clock_file = batch == Batch::kAllLogs && key == 'A';
  const std::optional<ClockPlan> clock_plan =
      ahead && clock_file ? PlanClockFile(p, logs, batch_logs) : std::nullopt;
  MadeClockContacts clock_contacts;
  BatchLoads loads{LogFileStamps(p.fs), std::vector<std::shared_ptr<const BinaryLog>>(logs.size())};
  SimilarCallsPool similar_pool;
  RunInOrder<BatchItem>(
      ahead ? p.threads : 1, logs.size(),
      [&](size_t i) {
        BatchItem item;
        if (!ahead) return item;
        item.prepared = PrepareLog(batch_logs, similar_pool, logs[i].call);
        // The clock's contacts the other way round: the biggest logs', the
        // most work, while the small logs are checked and the threads have
        // time to spare.
        if (clock_plan)
          item.clock = ContactsOfPlannedLog(*clock_plan, logs[logs.size() - 1 - i].call);
        return item;
      },
      [&](size_t i, BatchItem& item) {
        loads.logs[i] = run.Check(i, logs[i], item.prepared, held_busts_found[i]);
        if (item.clock) clock_contacts.Keep(std::move(*item.clock));
        return true;
      });
  if (p.reference.rules.recheck)
    RecheckChangedLogs(run, logs, ahead ? &batch_logs : nullptr, similar_pool);
  p.fs.FinishWrites();
  if (clock_file)
    WriteClockFile(p, logs, clock_plan ? &*clock_plan : nullptr, clock_contacts, loads);
  SaveBadCalls(p.fs, p.reference.bad_calls);
  PlayDoneTune(p.console);
  ShowOutcome(p, ReportOutcome(run.counts));
}

}  // namespace

std::string ReportOutcome(const ReportCounts& c) {
  std::string line = std::to_string(c.written) + " reports written to rpt, " +
                     std::to_string(c.already_current) + " logs already current";
  const int skipped = c.without_qsos + c.at_limit;
  if (skipped > 0) line += ", " + std::to_string(skipped) + " logs skipped";
  if (skipped > 0 && c.at_limit == 0) line += " (no usable QSOs)";
  if (c.lost_busts_found > 0)
    line += ", " + std::to_string(c.lost_busts_found) +
            " reports lost their busts-found section: run Y again";
  return line;
}

std::string ReportFileName(std::string_view call) {
  return CallFileName(kReportDirectory, call, ".RPT");
}

void CheckLoadedLog(Session& p, TextBuffer& report, std::string_view log_call) {
  CrossCheckLogs other_logs;
  CheckLoadedLog(p, report, log_call, other_logs);
}

void CheckLoadedLog(Session& p, TextBuffer& report, std::string_view log_call,
                    CrossCheckLogs& other_logs, FileWrites writes) {
  StartVerdicts(p);
  if (DupeCheck(p, &report)) ForgetFreshness(other_logs);  // it waited for a key
  CallsignCheck(p, &report);
  ExchangeCheck(p, &report);
  CrossCheck(p, &report, log_call, other_logs);
  ScoreLog(p, &report, log_call, ScoreForm::kReport);
  WriteVerdicts(p, log_call, writes);
}

void ReportNoLogFound(Session& p, std::string_view call) {
  const std::string message = "No log found for " + std::string(call);
  ShowError(p.console, message + "!!");
  TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
  problems.Line(message);
  problems.Close();
}

void CheckAllLogs(Session& p) { RunBatch(p, Batch::kAllLogs); }

void CheckTeamLogs(Session& p) { RunBatch(p, Batch::kTeamLogs); }

void CheckOneLog(Session& p) {
  if (RefuseReports(p)) return;
  ShowTitle(p.console, "GENERATE REPORT CARD FOR A LOG");
  Screen& s = p.console.screen();
  s.WriteLine("This will generate a .RPT file for a specific log.  Same as running the A");
  s.WriteLine("command - but just for one log at a time.");
  s.NewLine();
  // The database, when it is not loaded yet.
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, p.reference.database)) PressAnyKey(p.console);
  ReportCounts counts;
  for (;;) {
    const std::string answer = std::string(CutCall(UpperCase(
        AskLine(p.console, "Call of log for report card (none to exit) : "))));
    if (answer.empty()) return ShowOutcome(p, ReportOutcome(counts));
    const std::string call = RootCall(answer);
    // A call without a root call names no station: the answer is named.
    if (call.empty() || !p.fs.Exists(CabrilloLogName(call))) {
      ReportNoLogFound(p, call.empty() ? answer : call);
      continue;
    }
    if (!LoadLogIntoQSOArray(p, call)) {
      s.WriteLine("I was unable to open your binary log.");
      ++counts.without_qsos;
      continue;
    }
    const std::string report_file = ReportFileName(call);
    counts.lost_busts_found += ReplacesBustsFound(p, report_file);
    TextBuffer report;
    HeadFileTexts texts;
    StartReport(p, report_file, report, true, texts);
    CheckLoadedLog(p, report, call);
    FinishReport(p, report_file, report);
    ++counts.written;
  }
}

}  // namespace zelk
