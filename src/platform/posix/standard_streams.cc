/*
 * Asks the kernel about the standard descriptors and keeps no state.
 */
#include "platform/standard_streams.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace zelk {

bool IsTerminal(int fd) { return ::isatty(fd); }

std::optional<TerminalSize> StandardOutputSize() {
  struct winsize size {};
  // A terminal may report 0 rows or columns, which counts as no size.
  if (::ioctl(1, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return std::nullopt;
  return TerminalSize{size.ws_row, size.ws_col};
}

void UseBinaryStandardStreams() {}

}  // namespace zelk
