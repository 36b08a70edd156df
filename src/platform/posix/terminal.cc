#include "platform/terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>

namespace zelk {
namespace {

constexpr int kKeyboardFd = 0;
constexpr int kScreenFd = 1;

// Written by the main flow, read by handlers: plain flags and a termios that
// is complete before g_raw_active is set.
struct termios g_saved;
volatile sig_atomic_t g_raw_active = 0;
volatile sig_atomic_t g_ansi_screen = 0;
bool g_installed = false;


void RestoreSafely() {
  int saved_errno = errno;
  if (g_ansi_screen) {
    WriteToFd(kScreenFd, "\x1b[0m\x1b[?25h\x1b[?1049l");
    g_ansi_screen = 0;
  }
  if (g_raw_active) {
    while (::tcsetattr(kKeyboardFd, TCSANOW, &g_saved) < 0 && errno == EINTR) {
    }
    g_raw_active = 0;
  }
  errno = saved_errno;
}

void OnEndSignal(int sig) {
  RestoreSafely();
  ::_exit(128 + sig);
}

void OnCrash(int sig) {
  RestoreSafely();
  ::signal(sig, SIG_DFL);
  ::raise(sig);  // delivered with the default action once the handler returns
}

void Install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // The end signals block each other so that one restore runs at a time.
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaddset(&action.sa_mask, SIGHUP);
  action.sa_flags = 0;
  ::sigaction(sig, &action, nullptr);
}

void AtExit() { RestoreSafely(); }

}  // namespace

void WriteToFd(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t size = bytes.size();
  while (size > 0) {
    ssize_t done = ::write(fd, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += done;
    size -= size_t(done);
  }
}

void InstallTerminalHandlers() {
  if (g_installed) return;
  g_installed = true;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) Install(sig, OnEndSignal);
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT}) Install(sig, OnCrash);
  std::atexit(AtExit);
}

bool EnterRawKeyboard() {
  if (g_raw_active) return true;
  if (!::isatty(kKeyboardFd)) return false;
  struct termios saved;
  if (::tcgetattr(kKeyboardFd, &saved) < 0) return false;
  InstallTerminalHandlers();
  struct termios raw = saved;
  raw.c_iflag &= ~tcflag_t(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | IGNBRK);
  raw.c_iflag |= BRKINT;
  raw.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_lflag |= ISIG;  // Ctrl-C raises SIGINT: restore and exit with 130
#ifdef _POSIX_VDISABLE
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;  // a suspended raw terminal would stay raw
#ifdef VDSUSP
  raw.c_cc[VDSUSP] = _POSIX_VDISABLE;
#endif
#endif
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // Publish the saved settings before a handler may use them.
  sigset_t block, old;
  sigemptyset(&block);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&block, sig);
  ::sigprocmask(SIG_BLOCK, &block, &old);
  g_saved = saved;
  g_raw_active = 1;
  int result;
  while ((result = ::tcsetattr(kKeyboardFd, TCSANOW, &raw)) < 0 && errno == EINTR) {
  }
  if (result < 0) g_raw_active = 0;
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
  return result == 0;
}

void EnterAnsiScreen() {
  if (g_ansi_screen) return;
  InstallTerminalHandlers();
  WriteToFd(kScreenFd, "\x1b[?1049h");
  g_ansi_screen = 1;
}

void RestoreTerminalState() { RestoreSafely(); }

}  // namespace zelk
