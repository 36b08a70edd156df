/*
 * Goes through the report files and makes a reverse log for each possible call that has neither a
 * reverse log nor a binary log. The command asks its two questions, then hands each report to
 * MakeReverseLogs, which pairs a unique's line with the line of possible calls after it. One
 * index, built on first need, is passed along from report to report. Escape is polled before each
 * report and after each reverse log made.
 */
#include <optional>

#include "commands/bust_review/bust_review_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "logs/qso_lists.h"
#include "logs/reverse_log_index.h"
#include "report/report_lines.h"

namespace zelk {
namespace {

enum class Run { kGoOn, kAborted };

void SayAborted(Console& c) {
  c.screen().NewLine();
  c.screen().WriteLine("Aborted by operator");
  PressAnyKey(c);
}

// The reverse logs still missing for the possible calls of one report's
// uniques. The index of every log's first QSOs is read when the first one
// is needed and serves the rest of the run.
Run MakeReverseLogs(Session& p, ReportText& report, std::optional<ReverseLogIndex>& index) {
  Screen& s = p.console.screen();
  std::string line, next;
  while (NextReportLine(report, line)) {
    if (line.empty() || !IsUniqueLine(line)) continue;
    // A unique listed as a bad call is passed over, so its possible calls get no reverse log on
    // its account.
    if (IsListedBadCall(p.reference.bad_calls, ReportWord(line, 2))) continue;
    if (!NextReportLine(report, next)) return Run::kGoOn;
    for (const std::string& x : ReadPossibleCalls(next)) {
      // The reverse log is looked for first, so a call named again in a later report is not made
      // twice once its file exists.
      if (p.fs.Exists(ReverseLogName(x))) {
        s.GotoXY(1, s.Row());
        s.Write("BRC file already exists for " + x);
      } else if (p.fs.Exists(BinaryLogName(x))) {
        s.GotoXY(1, s.Row());
        s.Write("We have the log for " + x);
      } else {
        s.ClearLine();
        s.Write("Creating backwards log for " + x);
        // Built at most once in a run; a run that finds no call to make never pays for it.
        if (!index) index = BuildReverseLogIndex(p);
        CreateReverseLogFromIndex(p, *index, x);
        if (EscapePressed(p.console)) return Run::kAborted;
      }
    }
  }
  return Run::kGoOn;
}

}  // namespace

void GenerateReverseLogsForPossibleCalls(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(
      c, "GENERATE BACKWARDS LOGS FOR ALL POSSIBLE CALLS IN REPORT FILES",
      {"Run this procedure to greatly speed up the BustCall procedure - as the",
       "reverse logs will already be generated and the program can just pull out",
       "the QSOs near the target time.  You might even be able to let this run",
       "in a separate DOS window while doing the BustCall procedure.", "",
       "Pressing the ESCAPE key will stop processing at the end of the current log.", ""});
  if (!AskOkayToProceed(c)) return;
  const std::optional<bool> zelk_only =
      AskYesNo(c, "Process uniques found in ZELK logs only? (Y/N) : ");
  // Escape at the question gives no answer, and the command leaves without waiting for a key.
  if (!zelk_only) return;
  c.screen().NewLine();
  std::optional<ReverseLogIndex> index;
  for (const ReportFile& file : ListReportFiles(p.fs, false)) {
    if (EscapePressed(c)) return SayAborted(c);
    if (*zelk_only && !IsZELKStation(file.call)) continue;
    ReportText report;
    if (!OpenReport(p.fs, file, report)) continue;
    c.screen().ClearLine();
    c.screen().WriteLine(file.name);
    if (MakeReverseLogs(p, report, index) == Run::kAborted) return SayAborted(c);
  }
  PressAnyKey(c);
}

}  // namespace zelk
