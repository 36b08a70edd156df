// A single-key Y/N question that Escape can leave.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"

namespace zelk {

// AskYesNoOrEscape's answer: true for Y, false for N, nothing for Escape.
std::optional<bool> AskYesNo(Console& c, std::string_view prompt);

// Reads one waiting key, if there is one: true when it is Escape.
bool EscapePressed(Console& c);

}  // namespace zelk
