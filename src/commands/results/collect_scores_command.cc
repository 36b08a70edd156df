/*
 * Builds the score table from the finished reports, highest final score first. ReadChosenReports
 * hands over the reports of the operator's choice one at a time; each becomes a ScoreRecord and
 * its station is looked up in the database at once. The table is opened only after the last report
 * has passed, so an unknown station ends the program with the earlier SCORES.TXT untouched.
 */
#include <algorithm>
#include <optional>

#include "checks/exchange_check.h"
#include "commands/results/result_commands.h"
#include "commands/shell/log_choice.h"
#include "commands/shell/outcome.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "report/score_record.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// A report whose station the database does not know ends the program,
// naming the file.
void StopUnlessInDatabase(Session& p, const std::string& call, const std::string& name) {
  // The lookup and the message use the root call, which can differ from the call in the report, so
  // the file name is shown as well.
  const std::string root = RootCall(call);
  if (LookUpExchange(p, root).found) return;
  ShowError(p.console, root + " NOT FOUND IN DATABASE FILE!!  Please add it.");
  p.console.screen().WriteLine(name);
  FreeMemoryAndHalt(p);
}

}  // namespace

void CollectScores(Session& p) {
  // Without rpt\ the table would be written again empty.
  if (RefuseWithoutDirectory(p, kReportDirectory)) return;
  Console& c = p.console;
  ShowTitle(c, "COLLECT SCORE INFORMATION INTO SCORES.TXT");
  if (!AskOkayToProceed(c)) return;
  const std::optional<LogChoice> choice = AskLogChoice(c);
  if (!choice) return;
  std::vector<ScoreRecord> records;
  ReadChosenReports(c, p.fs, *choice,
                    [&](const ReportFile& file, const std::vector<std::string>& lines) {
                      records.push_back(ReadScoreRecord(lines));
                      // The call checked is the one read from the report's text, not the one in
                      // its file name.
                      StopUnlessInDatabase(p, records.back().call, file.name);
                    });
  Screen& s = c.screen();
  s.GotoXY(1, s.Row());
  s.WriteLine("Sorting results by score.");
  // Stable, so stations with equal final scores keep the order in which their reports were read.
  std::stable_sort(records.begin(), records.end(),
                   [](const ScoreRecord& a, const ScoreRecord& b) {
                     return a.final_score > b.final_score;
                   });
  size_t rows = 0;
  if (std::optional<TextWriter> scores = OpenTextWrite(p.fs, kScoresFile)) {
    scores->Line(ScoresHeader());
    for (const ScoreRecord& record : records) scores->Line(ScoresLine(record));
    scores->Close();
    rows = records.size();
  }
  s.GotoXY(1, s.Row());
  s.WriteLine("Results saved to SCORES.TXT");
  ShowOutcome(p, std::to_string(rows) + " rows written to SCORES.TXT");
  PressAnyKey(c);
}

}  // namespace zelk
