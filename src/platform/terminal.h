// The terminal of an interactive run: raw keys on standard input and ANSI
// attributes on standard output, put back as they were on every way out —
// normal exit (RAII and atexit), a signal (SIGINT, SIGTERM, SIGHUP: restore,
// then exit with status 128 + the signal number) and a crash (SIGSEGV,
// SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT: restore, then die of the signal).
//
// The state is process-wide: there is one terminal.
#pragma once

#include <string_view>

namespace zelk {

// Writes all of `bytes` to a file descriptor, retrying after interrupts; a
// failure (the terminal is gone) drops the rest. Async-signal-safe.
void WriteToFd(int fd, std::string_view bytes);

// Installs the signal and crash handlers and the atexit hook (once). Called
// by EnterRawKeyboard; also usable alone, so that a run on pipes ends with
// 128 + the signal number too.
void InstallTerminalHandlers();

// Puts fd 0 in raw mode (no echo, no line buffering, no flow control, no
// Ctrl-Z suspend; Ctrl-C still raises SIGINT) after saving its settings.
// Returns false, changing nothing, when fd 0 is not a terminal.
bool EnterRawKeyboard();

// Marks standard output as an ANSI screen and switches the terminal to its
// alternate screen ("\x1b[?1049h"), as full-screen programs do: on the way
// out the attributes are reset ("\x1b[0m"), the cursor shown and the shell's
// screen brought back ("\x1b[?1049l"). Once only.
void EnterAnsiScreen();

// Puts the keyboard settings and the screen attributes back. Idempotent and
// async-signal-safe (tcsetattr and write only). Raw mode may be entered again.
void RestoreTerminalState();

// Enters raw mode for its lifetime.
class RawKeyboardMode {
 public:
  RawKeyboardMode() : active_(EnterRawKeyboard()) {}
  ~RawKeyboardMode() {
    if (active_) RestoreTerminalState();
  }
  RawKeyboardMode(const RawKeyboardMode&) = delete;
  RawKeyboardMode& operator=(const RawKeyboardMode&) = delete;
  bool active() const { return active_; }

 private:
  bool active_;
};

}  // namespace zelk
