/*
 * Asks for a call, cuts and upper-cases it, and hands it to CreateReverseLog, which builds the
 * reverse log.
 */
#include "commands/log_tools/log_commands.h"
#include "console/dialogue.h"
#include "logs/reverse_log.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

void MakeBackwardsLogCommand(Session& p) {
  Console& c = p.console;
  ShowTitle(c, "Create Backwards (reverse) Log");
  c.screen().WriteLine("Generates a .BRC file for the station requested.  This is a binary reverse");
  c.screen().WriteLine("log file that can be converted to a text file with the W command.");
  c.screen().NewLine();
  const std::string call =
      std::string(CutCall(UpperCase(AskLine(c, "Enter call to create reverse log of : "))));
  // An empty answer skips the work but still reaches the any-key prompt, as a finished run does.
  if (!call.empty()) CreateReverseLog(p, call, false);
  PressAnyKey(c);
}

}  // namespace zelk
