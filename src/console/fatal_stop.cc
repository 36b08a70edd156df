/*
 * Shows the message first, because FreeMemoryAndHalt must not return.
 */
#include "console/fatal_stop.h"

#include "console/dialogue.h"

namespace zelk {

void FatalStop(Console& c, std::string_view message) {
  ShowError(c, message);
  FreeMemoryAndHalt();
}

}  // namespace zelk
