/*
 * Asks which logs a command takes and tests a call against the answer; Escape gives no choice, so
 * callers must check for that before using IsChosen.
 */
#include "commands/log_choice.h"

#include "console/dialogue.h"
#include "logs/qso_lists.h"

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

bool IsChosen(LogChoice choice, std::string_view call) {
  return choice == LogChoice::kAllLogs || IsZELKStation(call);
}

}  // namespace zelk
