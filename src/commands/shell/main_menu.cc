/*
 * Draws the main menu and turns the operator's keys into commands. MainMenu loops: it draws the
 * table made by MainCommands, lets ReadMenuKey take one key, and passes that key to
 * RunMenuCommand, which looks up the handler and runs it on the shared Session. What carries over
 * from one round to the next lies in the Session: last_command for the heading, and last_outcome,
 * which a command leaves for the next drawing.
 */
#include "commands/bust_review/bust_review_commands.h"
#include "commands/database/database_commands.h"
#include "commands/log_tools/log_commands.h"
#include "commands/reports/report_driver.h"
#include "commands/results/result_commands.h"
#include "commands/shell/menu.h"
#include "commands/shell/outcome.h"
#include "console/dialogue.h"
#include "logs/log_limit.h"
#include "platform/exit.h"

namespace zelk {
namespace {

// The rows are drawn in this order, so the table sets the menu's look as well as its keys. X has a
// line but no handler: MainMenu takes that key itself, before RunMenuCommand could answer it with
// the warble.
std::vector<MenuCommand> MainCommands() {
  return {
      {'A', "   A - Generate Log Check Reports for all of the logs.", CheckAllLogs},
      {'B', "   B - Look at potential bad calls in .RPT files.", BustCallsigns},
      {'C', "   C - Collect score information from report files.", CollectScores},
      {'D', "   D - Auto add calls to database from small logs.", AutoAddCall},
      {'G', "   G - Generate Database by examining received data in logs.", GenerateDatabase},
      {'H', "   H - HELP!!!", HelpScreen},
      {'K', "   K - Convert ASCII log files to binary.", ConvertAllLogs},
      {'M', "   M - Claimed score report from receipt files.", ClaimedScoreReport},
      {'N', "   N - New Improved BustCalls routine (still being worked out).", NewBustCallsigns},
      {'P', "   P - Report showing percentage of CW/Phone QSOs.", QSOPointsByModeReport},
      {'Q', "   Q - Generate receipt for a log with scoring summary.", GenerateReceipt},
      {'R', "   R - Generate Log Check Report for single station.", CheckOneLog},
      {'U', "   U - Utility Menu.", UtilityMenu},
      {'W', "   W - Generate Log Check Reports for ZELK stations.", CheckTeamLogs},
      {'X', "   X - Exit Program.", nullptr},
      {'Y', "   Y - Append busted information to Log Check Reports.", AppendBustedQSOInfo},
  };
}

}  // namespace

// The search ends at the first row that has both the key and a handler, so a second row with the
// same key would never run.
void RunMenuCommand(Session& p, const std::vector<MenuCommand>& commands, char key) {
  for (const MenuCommand& command : commands) {
    if (command.key != key || !command.run) continue;
    // A refusal is shown already: back to the menu. A limit met by a log
    // that no batch skipped ends the program.
    try {
      command.run(p);
    } catch (const CommandRefused&) {
    } catch (const LogLimitMet& limit) {
      FatalStop(p, limit.message);
    }
    return;
  }
  ErrorWarble(p.console);
}

char ReadMenuKey(Session& p) {
  int key = AskChoice(p.console, "  Enter desired command : ");
  p.last_command = char(key);
  p.console.last_error.clear();  // a new command: the errors before it are seen
  return char(key);
}

void MainMenu(Session& p) {
  const std::vector<MenuCommand> commands = MainCommands();
  Screen& s = p.console.screen();
  for (;;) {
    s.ClearScreen();
    s.SetColour(kYellow);
    WriteCentred(p.console, kProgramTitle);
    WriteCentred(p.console, kProgramDate);
    s.NewLine();
    s.SetColour(kCyan);
    s.WriteLine(std::string("Last command executed = ") + p.last_command);
    s.NewLine();
    for (const MenuCommand& command : commands) s.WriteLine(command.line);
    s.NewLine();
    WriteLastOutcome(p);
    char key = ReadMenuKey(p);
    // Cleared after it was drawn and before the command runs: the line lives for one drawing, and
    // an outcome the command sets now is there for the next.
    p.last_outcome.clear();
    if (key == 'X') {
      s.SetColour(kLightGrey);
      s.ClearScreen();
      return;
    }
    RunMenuCommand(p, commands, key);
  }
}

}  // namespace zelk
