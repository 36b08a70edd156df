/*
 * Runs the utility menu as a loop: build the command table, print its lines, read a key and run
 * the entry with that key, until X. The table pairs each key with its text and a function taking
 * the Session, so one list serves both display and dispatch. Two entries change settings in place
 * and show the present value in their texts, so the table is built anew on each pass. What a
 * command has to report travels through p.last_outcome to the next showing of the menu.
 */
#include "commands/bust_review/bust_review_commands.h"
#include "commands/database/database_commands.h"
#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/log_tools/log_commands.h"
#include "commands/shell/menu.h"
#include "commands/shell/outcome.h"
#include "commands/station_lists/station_list_commands.h"
#include "commands/statistics/statistics_commands.h"
#include "console/dialogue.h"

namespace zelk {
namespace {

void ToggleScoreMode(Session& p) {
  p.settings.score_mode = p.settings.score_mode == ScoreMode::kCountUniques
                              ? ScoreMode::kDoNotCountUniques
                              : ScoreMode::kCountUniques;
}

void ToggleTestMode(Session& p) { p.settings.test_mode = !p.settings.test_mode; }

// The score and test texts are copied into the lines here, so a table made before a toggle shows
// the old state. X has no function: UtilityMenu must leave on that key before it dispatches.
std::vector<MenuCommand> UtilityCommands(const Settings& settings) {
  std::string score = settings.score_mode == ScoreMode::kCountUniques
                          ? "CountUniques"
                          : "DoNotCountUniques";
  std::string test = settings.test_mode ? "ACTIVE" : "INACTIVE";
  return {
      {'A', "   A - Find calls that have two consecutive numbers.", FindCallsWithTwoNumbers},
      {'B', "   B - Make backwards log.", MakeBackwardsLogCommand},
      {'C', "   C - List calls in database with different country than root call.", ListCountryMismatches},
      {'D', "   D - Make list of uniques.", MakeListOfUniques},
      {'E', "   E - Country Distribution Report.", CountryDistributionReport},
      {'F', "   F - Filter bad calls out of database.", FilterBadCallsFromDatabase},
      {'G', "   G - Guest op list.", GuestOpList},
      {'H', "   H - Hour shift of Cabrillo log.", HourShift},
      {'I', "   I - QSOs / hour in the whole contest report.", QSOByHourReport},
      {'J', "   J - List non-USA calls in database with unexpected ITU zone.", CheckDatabaseZones},
      {'K', "   K - Filter calls not in database out of UNSTABLE.DAT.", FilterUnstableFile},
      {'L', "   L - Look for calls that were busted a lot of times in .RPT files.", BustedManyTimesReport},
      {'M', "   M - Make list of ZELK QSO Champions.", MakeListOfChampions},
      {'N', "   N - Global country report.", CountryPercentageReport},
      {'P', "   P - Generate Soapbox file from Cabrillo logs.", GenerateSoapboxFile},
      {'Q', "   Q - Generate BRC logs for possible calls in reports.", GenerateReverseLogsForPossibleCalls},
      {'R', "   R - Remove list of calls from database or bad call list.", RemoveListedCalls},
      {'S', "   S - Toggle Score Mode = " + score, ToggleScoreMode},
      {'T', "   T - TEST MODE " + test + " - press T to toggle.", ToggleTestMode},
      {'U', "   U - Unstable report - show histogram of unstable call data.", UnstableReport},
      {'V', "   V - Verify that all calls that we have logs for appear in database.", VerifyLogsInDatabase},
      {'W', "   W - Write BWR or BRC file to Text.", DumpBinaryLog},
      {'X', "   X - Exit Utility Menu.", nullptr},
      {'Y', "   Y - Test WhoWorkedThisStation routine.", TestWhoWorkedHim},
      {'Z', "   Z - Find Missing Carriage Returns.", FindMissingCarriageReturns},
  };
}

}  // namespace

void UtilityMenu(Session& p) {
  // Kept apart from p.settings.last_command and lost on leaving, so the title tells only of keys
  // pressed in this visit.
  char own_last = 0;
  for (;;) {
    ShowTitle(p.console, std::string("ZELK UTILITY MENU  last command = ") + own_last);
    const std::vector<MenuCommand> commands = UtilityCommands(p.settings);
    for (const MenuCommand& command : commands) p.console.screen().WriteLine(command.line);
    p.console.screen().NewLine();
    WriteLastOutcome(p);
    char key = ReadMenuKey(p);
    // Cleared after it was shown and before the command runs, so a command that sets no outcome
    // leaves no old text for the next pass.
    p.last_outcome.clear();
    own_last = key;
    // Comes before the dispatch because the table's X entry holds a null function.
    if (key == 'X') return;
    RunMenuCommand(p, commands, key);
  }
}

}  // namespace zelk
