// Keys from the Windows console: its key events (ReadConsoleInputW) as the
// bytes a POSIX terminal would send (ConsoleKeyBytes), decoded as there.
#include "console/terminal_keyboard.h"

#include <windows.h>

#include "console/console_key_bytes.h"
#include "platform/exit.h"

namespace zelk {

bool TerminalKeyboard::ReadBytes(int timeout_ms) {
  if (ended_) return false;
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const DWORD waited = WaitForSingleObject(input, timeout_ms < 0 ? INFINITE : DWORD(timeout_ms));
  if (waited == WAIT_TIMEOUT) return false;
  INPUT_RECORD records[64];
  DWORD got = 0;
  if (waited != WAIT_OBJECT_0 || !ReadConsoleInputW(input, records, 64, &got)) {
    ended_ = true;
    return false;
  }
  bool fed = false;
  for (DWORD i = 0; i < got; ++i) {
    if (records[i].EventType != KEY_EVENT || !records[i].Event.KeyEvent.bKeyDown) continue;
    const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
    const std::string bytes = ConsoleKeyBytes(key.wVirtualKeyCode, key.uChar.UnicodeChar,
                                              key.dwControlKeyState & SHIFT_PRESSED);
    for (WORD n = 0; n < key.wRepeatCount && !bytes.empty(); ++n) {
      decoder_.Feed(bytes);
      // The console tells Escape as a key of its own: no sequence follows.
      if (bytes == "\x1b") decoder_.TimedOut();
      fed = true;
    }
  }
  return fed;
}

bool TerminalKeyboard::KeyWaiting() {
  if (decoder_.HasKey()) return true;
  if (before_wait_) before_wait_();
  while (!decoder_.HasKey() && ReadBytes(0)) {
  }
  return decoder_.HasKey();
}

int TerminalKeyboard::ReadKey() {
  if (before_wait_ && !decoder_.HasKey()) before_wait_();
  while (!decoder_.HasKey()) {
    if (ended_) throw ProgramExit{kExitInputEnded};
    ReadBytes(-1);
  }
  return decoder_.NextKey();
}

}  // namespace zelk
