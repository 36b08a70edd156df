/*
 * Turns one key into a choice of reports and walks the report directory by it, handing each chosen
 * report's lines to the caller's function.
 */
#include "commands/shell/log_choice.h"

#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"

namespace zelk {

std::optional<LogChoice> AskLogChoice(Console& c) {
  int key;
  do {
    key = AskChoice(c, "Do (A)ll logs or just (Z)ELK ones? ");
  } while (key != 'A' && key != 'Z' && key != kEscape);
  if (key == kEscape) return std::nullopt;
  c.screen().NewLine();
  return key == 'A' ? LogChoice::kAllLogs : LogChoice::kTeamLogs;
}

void ReadChosenReports(
    Console& c, const FileSystem& fs, LogChoice choice,
    const std::function<void(const ReportFile&, const std::vector<std::string>&)>& read) {
  for (const ReportFile& file : ListReportFiles(fs, false)) {
    // Turned before the filter, so the spinner moves even while reports are passed over.
    ShowSpinner(c);
    if (choice == LogChoice::kTeamLogs && !IsZELKStation(file.call)) continue;
    // A fresh vector for each file keeps one report's lines out of the next.
    std::vector<std::string> lines;
    if (OpenTextRead(fs, ReportPath(file), lines)) read(file, lines);
  }
}

}  // namespace zelk
