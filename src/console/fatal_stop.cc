/*
 * Stops the program by throwing ProgramExit, so destructors run as the stack unwinds to its
 * handler.
 */
#include "console/fatal_stop.h"

#include "console/dialogue.h"
#include "platform/exit.h"

namespace zelk {

void FreeMemoryAndHalt() { throw ProgramExit{kExitStopped}; }

void FatalStop(Console& c, std::string_view message) {
  ShowError(c, message);
  FreeMemoryAndHalt();
}

}  // namespace zelk
