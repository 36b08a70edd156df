/*
 * Tabulates each chosen report's QSO points by mode, the largest total first. The reports are read
 * one at a time into entries held in memory, then sorted and written below the header lines.
 * Cancelling at either question leaves the earlier table alone, as the file is opened only after
 * the sort.
 */
#include <algorithm>
#include <optional>

#include "commands/results/result_commands.h"
#include "commands/shell/log_choice.h"
#include "commands/shell/outcome.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "report/qso_points_report.h"

namespace zelk {

void QSOPointsByModeReport(Session& p) {
  // Without rpt\ the table would be written again empty.
  if (RefuseWithoutDirectory(p, kReportDirectory)) return;
  Console& c = p.console;
  ShowTitle(c, "PERCENTAGE QSO POINTS BY MODE REPORT");
  if (!AskOkayToProceed(c)) return;
  const std::optional<LogChoice> choice = AskLogChoice(c);
  if (!choice) return;
  std::vector<QSOPointEntry> entries;
  ReadChosenReports(c, p.fs, *choice,
                    [&](const ReportFile& file, const std::vector<std::string>& lines) {
                      // The entry is added before the report is read, so each report handed over
                      // gets a row whatever its lines hold.
                      QSOPointEntry& entry = entries.emplace_back();
                      // Keeps at most 8 characters: GB100ABCDE becomes GB100ABC, and a shorter
                      // call stays whole.
                      entry.call = file.call.substr(0, 8);
                      ReadQSOPoints(lines, entry);
                    });
  // Equal totals keep the order in which the reports were read.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const QSOPointEntry& a, const QSOPointEntry& b) {
                     return a.Total() > b.Total();
                   });
  size_t rows = 0;
  if (std::optional<TextWriter> out = OpenTextWrite(p.fs, kQSOPointsSummaryFile)) {
    for (const std::string& line : QSOPointsHeader()) out->Line(line);
    for (const QSOPointEntry& entry : entries) out->Line(QSOPointsLine(entry));
    out->Close();
    rows = entries.size();
  }
  // From column 1, over the spinner, as C writes its closing line.
  Screen& s = c.screen();
  s.GotoXY(1, s.Row());
  s.WriteLine("Report saved to file QSOPTSUM.TXT");
  ShowOutcome(p, std::to_string(rows) + " rows written to QSOPTSUM.TXT");
  PressAnyKey(c);
}

}  // namespace zelk
