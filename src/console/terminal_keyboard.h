// Keys from the terminal on a file descriptor (fd 0), already in raw mode,
// decoded into PC keys. KeyWaiting() really polls (zero wait, or the short
// Escape wait when an ESC has just arrived), so batch commands see Escape.
// End of input on the terminal (hang-up, read error) throws ProgramExit
// with kExitInputEnded once the keys already read have been taken.
#pragma once

#include <functional>

#include "console/key_decoder.h"
#include "console/keyboard.h"

namespace zelk {

class TerminalKeyboard : public Keyboard {
 public:
  // `before_wait` runs before every key read and poll (the standard console
  // flushes the screen there).
  explicit TerminalKeyboard(int fd = 0, std::function<void()> before_wait = {})
      : fd_(fd), before_wait_(std::move(before_wait)) {}

  bool KeyWaiting() override;
  int ReadKey() override;

 private:
  // Waits up to `timeout_ms` (-1: forever) for bytes and feeds them. Returns
  // false when nothing came in time; sets ended_ at end of input.
  bool ReadBytes(int timeout_ms);
  // While a sequence is half read, waits for the rest or the timeout.
  void CompleteSequence();

  int fd_;
  std::function<void()> before_wait_;
  KeyDecoder decoder_;
  bool ended_ = false;
};

}  // namespace zelk
