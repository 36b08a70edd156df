// Standard input, output and error as the console layer sees them, in the
// form of each system.
#pragma once

#include <optional>

namespace zelk {

// True when the descriptor (0, 1 or 2) is a terminal (a console window on
// Windows; a pipe, a file or the NUL device is none).
bool IsTerminal(int fd);

struct TerminalSize {
  int rows = 0;
  int columns = 0;
};
// The size of the terminal on standard output, when it tells one.
std::optional<TerminalSize> StandardOutputSize();

// Makes the three standard streams carry bytes as they are: on Windows piped
// keys would otherwise stop at byte 0x1A and every LF written would gain a
// CR. Nothing to do on POSIX.
void UseBinaryStandardStreams();

}  // namespace zelk
