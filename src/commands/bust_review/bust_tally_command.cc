/*
 * Reads the .RPT reports, tallies the calls they judge wrong and writes the table to a file the
 * operator names. TallyReport goes through one report section by section and hands its findings to
 * Count, which feeds the shared tally. The order afterwards matters: estimates are applied first,
 * since the sort may go by their percentages, and the table is built from the sorted entries.
 */
#include "commands/bust_review/bust_review_commands.h"
#include "commands/bust_review/bust_tally.h"
#include "commands/shell/typed_output.h"
#include "console/dialogue.h"
#include "platform/text_file.h"
#include "report/report_lines.h"
#include "report/report_texts.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kFileNameLength = 40;

// The report's sections in the order they are read.
enum class Phase { kCallsigns, kExchanges, kCrossCheck };

// The call is the second word of these lines, after band and mode. When the tally is full, a new
// call gives the message and is left out, and the reading goes on.
void Count(Session& p, BustTally& tally, std::string_view line, int category) {
  if (!AddBustTally(tally, ReportWord(line, 2), category))
    ShowError(p.console, "Too many busted calls found.");
}

// Counts one report's busted calls, exchange errors and not-in-logs; true
// when it reached the exchange check section (a report looked at).
bool TallyReport(Session& p, ReportText& report, BustTally& tally) {
  // The phase only moves forward, and each one looks for its own texts alone: a not-in-log line
  // among the callsign results is not counted.
  Phase phase = Phase::kCallsigns;
  bool looked_at = false;
  std::string line, skipped;
  while (NextReportLine(report, line)) {
    if (line.empty()) continue;
    switch (phase) {
      case Phase::kCallsigns:
        if (LineHas(line, kIsABustedCall) || LineHas(line, kWrongCountry)) {
          Count(p, tally, line, kBustedCall);
        } else if (LineHas(line, kExchangeCheckHeading)) {
          looked_at = true;
          // Drops the line of dashes under the heading.
          NextReportLine(report, skipped);
          phase = Phase::kExchanges;
        }
        break;
      case Phase::kExchanges:
        if (LineHas(line, kShouldBe)) {
          Count(p, tally, line, kBadExchange);
        } else if (LineHas(line, kCrossCheck)) {
          NextReportLine(report, skipped);
          phase = Phase::kCrossCheck;
        }
        break;
      case Phase::kCrossCheck:
        // The closing percentage line ends the reading, so whatever follows it in the report is
        // not counted.
        if (LineHas(line, kWereCross)) return looked_at;
        if (LineHas(line, kNotFound)) Count(p, tally, line, kNotInLog);
        break;
    }
  }
  // A report that ends early keeps the counts made so far; only the number of reports looked at
  // depends on the exchange heading.
  return looked_at;
}

// Writes no line end, so the next message can clear the line and take its place.
void ShowProgress(Screen& s, std::string_view text) {
  s.ClearLine();
  s.Write(text);
}

}  // namespace

void BustedManyTimesReport(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  s.ClearScreen();
  s.SetColour(kYellow);
  WriteCentred(c, "LOOK FOR CALLS THAT ARE BUSTED MANY TIMES");
  s.SetColour(kCyan);
  for (std::string_view line :
       {"This routine will examine the .RPT files that you have generated and make a",
        "file that shows callsigns that were busted multiple times.  The file will be",
        "sorted so the calls that are busted the most appear at the start of the file.",
        "The number of times they appear in the RPT files will also be shown.", "",
        "This is a great routine to run after you have generated some, or all, of the",
        "report files for the contest.", ""})
    s.WriteLine(line);
  const std::string results(
      Cut(AskLine(c, "Name of file to save results to (none to exit) : "), kFileNameLength));
  // Leaves without the key wait that follows a finished run.
  if (results.empty()) return;
  const std::string estimates(Cut(
      AskLine(c, "Estimated QSO total file (if any - from E command) : "), kFileNameLength));
  if (!estimates.empty()) s.WriteLine("Your totals will be shown in percent.");

  s.WriteLine("Collecting data from .RPT files...");
  BustTally tally;
  int looked_at = 0;
  for (const ReportFile& file : ListReportFiles(p.fs, false)) {
    ReportText report;
    if (!OpenReport(p.fs, file, report)) continue;
    ShowProgress(s, file.name);
    if (TallyReport(p, report, tally)) ++looked_at;
  }
  std::vector<std::string> estimate_lines;
  // From here on the typed name, not the success of opening the file, selects the sort by
  // percentage and the layout. If the file cannot be opened, all percentages stay 0 and the table
  // has no rows.
  if (!estimates.empty() && OpenTextRead(p.fs, estimates, estimate_lines)) {
    ShowProgress(s, "Calculating percentages...");
    ApplyEstimates(tally, estimate_lines);
  }
  ShowProgress(s, "Sorting data...");
  SortBustTally(tally, !estimates.empty());
  ShowProgress(s, "Saving results...");
  // With nothing tallied the file is not opened, so an existing one of that name keeps its
  // contents.
  if (!tally.entries.empty()) {
    std::optional<TextWriter> file = OpenTypedOutput(c, p.fs, results);
    // Returns before the message that the results were saved.
    if (!file) return;
    for (const std::string& line : BustTallyTable(tally, looked_at, !estimates.empty()))
      file->Line(line);
    file->Close();
  }
  ShowProgress(s, "Results saved to " + results);
  PressAnyKey(c);
}

}  // namespace zelk
