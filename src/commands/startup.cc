/*
 * Sets the start values, loads the reference files in a fixed order, shows set-up problems and
 * waits for a key before the program goes on.
 */
#include "commands/startup.h"

#include "commands/setup_checks.h"
#include "console/dialogue.h"
#include "reference/country_file.h"

namespace zelk {

void StartUp(Program& p) {
  p.settings.test_mode = false;
  SetMorseSpeed(p.console, 36, 700);
  LoadCountryTable(p.console, p.country_file_places, p.countries);
  LoadBadCalls(p.console, p.fs, p.bad_calls);
  // Must follow LoadCountryTable: an entry stored with country -1 is looked up in p.countries.
  LoadDatabase(p.console, p.fs, p.countries, p.database);
  LoadUnstableCalls(p.console, p.fs, p.unstable_calls);
  LoadDupeExceptions(p.console, p.fs, p.dupe_exceptions);
  LoadIgnoreCrossCheck(p.console, p.fs, p.ignore_cross_check);
  LoadDateFile(p.console, p.fs, p.dates);
  LoadZeroPointCalls(p.console, p.fs, p.zero_point_calls);
  ShowSetUpProblems(p);
  PressAnyKey(p.console);
  p.settings.score_mode = ScoreMode::kCountUniques;
  p.settings.last_command = 0;
}

}  // namespace zelk
