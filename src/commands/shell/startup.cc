/*
 * Fills the Session's reference data and settings before the first menu is drawn. The order
 * matters: LoadDatabase is handed the country table, and LoadDateFile can end the program, in
 * which case nothing below it is loaded. ShowSetUpProblems comes after all the loaders because it
 * judges their results together.
 */
#include "commands/shell/startup.h"

#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "console/screen_size.h"
#include "reference/country_file.h"

namespace zelk {

void StartUp(Session& p) {
  Screen& s = p.console.screen();
  s.ClearScreen();  // not over whatever the shell showed
  if (const std::string notice = ScreenSizeNotice(s); !notice.empty()) {
    s.SetColour(kYellow);
    s.WriteLine(notice);
    s.SetColour(kLightGrey);
  }
  p.settings.test_mode = false;
  SetMorseSpeed(p.console, 36, 700);
  LoadCountryTable(p.notices, p.reference.country_file_places, p.reference.countries);
  p.conversions.country_file = p.reference.countries.file_name;
  // False stands for a list that is missing or overfull; the wait lets the operator read the
  // notice before more lines follow.
  if (!LoadBadCalls(p.notices, p.fs, p.reference.bad_calls)) PressAnyKey(p.console);
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, p.reference.database)) PressAnyKey(p.console);
  LoadUnstableCalls(p.notices, p.fs, p.reference.unstable_calls);
  LoadDupeExceptions(p.notices, p.fs, p.reference.dupe_exceptions);
  LoadIgnoreCrossCheck(p.notices, p.fs, p.reference.ignore_cross_check);
  LoadDateFile(p.notices, p.fs, p.dates);
  LoadZeroPointCalls(p.notices, p.fs, p.reference.zero_point_calls);
  p.reference.rules = LoadRules(p.notices, p.fs);
  ShowSetUpProblems(p);
  PressAnyKey(p.console);
  // Needs the rules loaded above; the utility menu may change it later.
  p.settings.score_mode = p.reference.rules.score_mode;
  p.last_command = 0;
}

}  // namespace zelk
