// The commands that convert, dump and reverse logs.
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Main-menu K: converts every logs\*.log (all of them, or those whose
// binary log is missing or older), optionally deleting ZELKLOG.DAT first.
void ConvertAllLogs(Session& p);

// Utility W: writes a binary log or a reverse log out as CALL.TXT.
void DumpBinaryLog(Session& p);

// Utility B: builds the reverse log of one call.
void MakeBackwardsLogCommand(Session& p);

}  // namespace zelk
