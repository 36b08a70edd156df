/*
 * Queries the console behind the standard streams and sets those streams to binary.
 */
#include "platform/standard_streams.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

namespace zelk {
namespace {

HANDLE HandleOf(int fd) {
  return GetStdHandle(fd == 0 ? STD_INPUT_HANDLE : fd == 1 ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

}  // namespace

bool IsTerminal(int fd) {
  // _isatty is true for any character device, the NUL device included.
  DWORD mode;
  // The range check comes first because HandleOf takes every number but 0 and 1 for standard
  // error.
  return fd >= 0 && fd <= 2 && GetConsoleMode(HandleOf(fd), &mode);
}

std::optional<TerminalSize> StandardOutputSize() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(HandleOf(1), &info)) return std::nullopt;
  // Both edges belong to the window: Top 0 and Bottom 24 make 25 rows.
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  if (rows <= 0 || columns <= 0) return std::nullopt;
  return TerminalSize{rows, columns};
}

void UseBinaryStandardStreams() {
  // In text mode each LF written would gain a CR, turning CR LF into CR CR LF.
  for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
}

}  // namespace zelk
