// The common fatal stop of the whole program: every condition it cannot go on
// from shows its message and ends here.
#pragma once

#include <string_view>

#include "console/console.h"
#include "platform/exit.h"

namespace zelk {

// Shows `message` with ShowError, then FreeMemoryAndHalt.
[[noreturn]] void FatalStop(Console& c, std::string_view message);

}  // namespace zelk
