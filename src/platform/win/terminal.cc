// The Windows console: the keyboard's raw mode is the console input's mode
// without line input and echo (Ctrl-C still comes as a control event: the
// console is restored and the program exits with 130, as for SIGINT), and
// the ANSI screen is the console's virtual-terminal output. Both modes are
// put back on every way out, as on a POSIX terminal.
#include "platform/terminal.h"

#include <windows.h>
#include <io.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace zelk {
namespace {

constexpr int kScreenFd = 1;

DWORD g_saved_input = 0, g_saved_output = 0;
volatile LONG g_raw_active = 0;
volatile LONG g_ansi_screen = 0;
bool g_installed = false;

HANDLE Input() { return GetStdHandle(STD_INPUT_HANDLE); }
HANDLE Output() { return GetStdHandle(STD_OUTPUT_HANDLE); }

void RestoreSafely() {
  if (InterlockedExchange(&g_ansi_screen, 0)) {
    WriteToFd(kScreenFd, "\x1b[0m\x1b[?25h\x1b[?1049l");
    SetConsoleMode(Output(), g_saved_output);
  }
  if (InterlockedExchange(&g_raw_active, 0)) SetConsoleMode(Input(), g_saved_input);
}

// Runs on a thread of its own: Ctrl-C and Ctrl-Break as SIGINT (130), the
// console closed or the session ended as SIGHUP (129).
BOOL WINAPI OnControl(DWORD event) {
  RestoreSafely();
  ExitProcess(event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? 128 + SIGINT : 129);
}

void OnCrash(int sig) {
  RestoreSafely();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void AtExit() { RestoreSafely(); }

}  // namespace

void WriteToFd(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const int done = _write(fd, bytes.data(), unsigned(std::min<size_t>(bytes.size(), 1 << 20)));
    if (done <= 0) return;
    bytes.remove_prefix(size_t(done));
  }
}

void InstallTerminalHandlers() {
  if (g_installed) return;
  g_installed = true;
  SetConsoleCtrlHandler(OnControl, TRUE);
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL}) std::signal(sig, OnCrash);
  std::atexit(AtExit);
}

bool EnterRawKeyboard() {
  if (g_raw_active) return true;
  DWORD mode;
  if (!GetConsoleMode(Input(), &mode)) return false;
  InstallTerminalHandlers();
  g_saved_input = mode;
  const DWORD raw = (mode | ENABLE_PROCESSED_INPUT | ENABLE_EXTENDED_FLAGS) &
                    ~DWORD(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_QUICK_EDIT_MODE |
                           ENABLE_VIRTUAL_TERMINAL_INPUT);
  if (!SetConsoleMode(Input(), raw)) return false;
  g_raw_active = 1;
  return true;
}

void EnterAnsiScreen() {
  if (g_ansi_screen) return;
  InstallTerminalHandlers();
  DWORD mode = 0;
  GetConsoleMode(Output(), &mode);
  g_saved_output = mode;
  SetConsoleMode(Output(), mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING |
                               DISABLE_NEWLINE_AUTO_RETURN);
  WriteToFd(kScreenFd, "\x1b[?1049h");
  g_ansi_screen = 1;
}

void RestoreTerminalState() { RestoreSafely(); }

}  // namespace zelk
