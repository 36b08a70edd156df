/*
 * Holds the shared course of the two station lists: check for a database, ask how to count,
 * prepare the totals, walk the logs and save the lines. The counting itself is the caller's,
 * passed in as functions, so these steps need not know how hits are stored. The walk loads each
 * log into the shared p.lists in turn.
 */
#include "commands/station_lists/station_list_steps.h"

#include "commands/shell/command_dialogue.h"
#include "commands/shell/typed_output.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {

bool NoDatabaseYet(Session& p) {
  if (!p.reference.database.entries.empty()) return false;
  p.console.screen().WriteLine(
      "However, it appears that you have no database yet - so come back later.");
  PressAnyKey(p.console);
  return true;
}

int AskOnceOrMultiple(Console& c) {
  const int key =
      AskChoiceOf(c, "Count QSOs (O)nce or (M)ultiple times from each log (O/M) : ", "OM");
  if (key != kEscape) c.screen().NewLine();
  return key;
}

void PrepareTotals(Console& c, const std::function<void()>& prepare) {
  Screen& s = c.screen();
  s.GotoXY(1, s.Row());
  s.Write("Preparing the database for this operation...");
  prepare();
  s.ClearLine();
  s.WriteLine("Database initialized for this operation.");
  s.WriteLine("Now looking through each log to update the totals...");
}

int CountWorkedRootCalls(Session& p, bool team_only,
                         const std::function<void(uint32_t log, std::string_view root)>& count) {
  Screen& s = p.console.screen();
  int logs = 0;
  for (const std::string& name : FileBaseNames(p.fs, kBinaryLogDirectory, kBinaryLogPattern)) {
    if (team_only && !IsZELKStation(name)) continue;
    // Raised before loading, so a log that fails to load uses up a number too and no two logs
    // share one.
    ++logs;
    s.ClearLine();
    s.Write("Processing log for " + name);
    if (!LoadLogIntoQSOArray(p, name)) continue;
    // The callback must not load another log, since this loop reads the shared list as it goes.
    // DL1AA/P and DL/DL1AA both reach it as DL1AA.
    for (int i = 0; i < p.lists.qso_list_count; ++i)
      count(uint32_t(logs), RootCall(GetQSOListCall(p, i)));
  }
  return logs;
}

void SaveStationList(Session& p, int logs, const std::string& file_name,
                     const std::vector<std::string>& lines) {
  Screen& s = p.console.screen();
  s.GotoXY(1, s.Row());
  s.WriteLine("There were " + std::to_string(logs) + " logs processed.");
  s.Write("Saving results to " + file_name + "...");
  std::optional<TextWriter> file = OpenTypedOutput(p.console, p.fs, file_name);
  // OpenTypedOutput has already shown the error and waited for a key.
  if (!file) return;
  for (const std::string& line : lines) file->Line(line);
  file->Close();
  s.ClearLine();
  s.WriteLine("Results saved to " + file_name);
  PressAnyKey(p.console);
}

}  // namespace zelk
