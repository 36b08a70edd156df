/*
 * Turns a byte source into scripted keys, making one Enter of CR, LF or CR LF, and supplies
 * standard input as such a source.
 */
#include "console/keyboard.h"

#include <unistd.h>

#include "platform/exit.h"

namespace zelk {

int ScriptedKeyboard::ReadKey() {
  for (;;) {
    std::optional<unsigned char> byte = next_byte_();
    if (!byte) throw ProgramExit{kExitInputEnded};
    // Read before the flag is overwritten: CR LF LF gives 13, nothing, then 13 again.
    bool after_cr = last_was_cr_;
    last_was_cr_ = *byte == 13;
    if (*byte == 10) {
      if (after_cr) continue;
      return 13;
    }
    return *byte;
  }
}

std::function<std::optional<unsigned char>()> StandardInputBytes() {
  return []() -> std::optional<unsigned char> {
    unsigned char c;
    for (;;) {
      ssize_t got = ::read(0, &c, 1);
      if (got == 1) return c;
      if (got < 0 && errno == EINTR) continue;
      return std::nullopt;
    }
  };
}

}  // namespace zelk
