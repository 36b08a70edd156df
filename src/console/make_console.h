// The program's console, chosen at start-up:
// keys from the terminal in raw mode when standard input is a terminal,
// scripted keys from standard input otherwise; ANSI output when standard
// output is a terminal, plain output otherwise. Output is buffered and
// written out before every key read or poll, when the buffer grows large,
// and on the way out (RestoreTerminal, the console's destruction, atexit).
// Terminal output starts on the terminal's alternate screen, which the way
// out leaves again. Size: the terminal's, or 80 x 50 for plain output.
#pragma once

#include <memory>
#include <string_view>

#include "console/console.h"

namespace zelk {

std::unique_ptr<Console> MakeStandardConsole();

// Writes out what the standard console still holds, then puts the terminal
// back as it was (keyboard settings, screen attributes, cursor shown).
// Idempotent; main calls it before it returns.
void RestoreTerminal();

// After RestoreTerminal: writes the line that ended the program (a fatal
// stop, an input/output failure) again, so that it stays readable on the
// shell's screen: on standard error, and on standard output too when
// standard error is no terminal. Nothing for plain output, which kept it;
// the result says whether the line was written.
bool RepeatOnRestoredScreen(std::string_view line);

}  // namespace zelk
