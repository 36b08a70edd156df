// Start-up: loads the reference data in its fixed order, each loader writing
// its own lines, then waits for a key.
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Ends the program (ProgramExit) when DATEFILE is missing.
void StartUp(Session& p);

}  // namespace zelk
