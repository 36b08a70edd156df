// The program's console, chosen at start-up:
// keys from the terminal in raw mode when standard input is a terminal,
// scripted keys from standard input otherwise; ANSI output when standard
// output is a terminal, plain output otherwise. Output is buffered and
// written out before every key read or poll, when the buffer grows large,
// and on the way out (RestoreTerminal, the console's destruction, atexit).
// Rows: the terminal's row count, or 50 when it has none.
#pragma once

#include <memory>

#include "console/console.h"

namespace zelk {

std::unique_ptr<Console> MakeStandardConsole();

// Writes out what the standard console still holds, then puts the terminal
// back as it was (keyboard settings, screen attributes, cursor shown).
// Idempotent; main calls it before it returns.
void RestoreTerminal();

}  // namespace zelk
