// What a command did, in one line: shown when it ends and kept for the
// menu, which shows it under its commands until the next key.
#pragma once

#include <string>

#include "commands/shell/session.h"

namespace zelk {

// Shows the line in yellow and keeps it as the last outcome.
void ShowOutcome(Session& p, std::string line);

// The last outcome under a menu's commands, with a blank line after it.
void WriteLastOutcome(Session& p);

}  // namespace zelk
