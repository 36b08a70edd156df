#include "console/make_console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "console/ansi_sink.h"
#include "console/plain_sink.h"
#include "console/terminal_keyboard.h"
#include "platform/terminal.h"

namespace zelk {
namespace {

constexpr int kDefaultRows = 50;

// The standard console's sink, written out on the way out.
ScreenSink* g_sink = nullptr;

void FlushStandardSink() {
  if (g_sink) g_sink->Flush();
}

void AtExit() {
  FlushStandardSink();
  RestoreTerminalState();
}

void WriteStdout(std::string_view bytes) {
  const char* data = bytes.data();
  size_t size = bytes.size();
  while (size > 0) {
    ssize_t done = ::write(1, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += done;
    size -= size_t(done);
  }
}

// A buffer in front of standard output (base-from-member for PlainSink).
struct StdoutBuffer {
  std::string bytes;
  void Put(std::string_view text) {
    bytes += text;
    if (bytes.size() >= AnsiSink::kFlushSize) Write();
  }
  void Write() {
    if (bytes.empty()) return;
    std::string out;
    out.swap(bytes);
    WriteStdout(out);
  }
};

class StdoutPlainSink : private StdoutBuffer, public PlainSink {
 public:
  StdoutPlainSink() : PlainSink([this](std::string_view text) { Put(text); }) {}
  ~StdoutPlainSink() override {
    Write();
    if (g_sink == this) g_sink = nullptr;
  }
  void Flush() override { Write(); }
};

class StdoutAnsiSink : public AnsiSink {
 public:
  StdoutAnsiSink() : AnsiSink(1) {}
  ~StdoutAnsiSink() override {
    Flush();
    if (g_sink == this) g_sink = nullptr;
  }
};

// Writes the screen out before every wait for a key.
class FlushingKeyboard : public Keyboard {
 public:
  FlushingKeyboard(std::unique_ptr<Keyboard> keys, ScreenSink* sink)
      : keys_(std::move(keys)), sink_(sink) {}
  bool KeyWaiting() override { return keys_->KeyWaiting(); }
  int ReadKey() override {
    sink_->Flush();
    return keys_->ReadKey();
  }

 private:
  std::unique_ptr<Keyboard> keys_;
  ScreenSink* sink_;
};

int TerminalRows() {
  for (int fd : {1, 0, 2}) {
    struct winsize size {};
    if (::isatty(fd) && ::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0)
      return size.ws_row;
  }
  return kDefaultRows;
}

}  // namespace

std::unique_ptr<Console> MakeStandardConsole() {
  static bool at_exit_registered = false;
  if (!at_exit_registered) {
    // Registered after the terminal's own hook, so it runs first: the
    // output is written before the attributes are reset.
    InstallTerminalHandlers();
    std::atexit(AtExit);
    at_exit_registered = true;
  }

  std::unique_ptr<ScreenSink> sink;
  if (::isatty(1)) {
    SetAnsiScreenInUse(true);
    sink = std::make_unique<StdoutAnsiSink>();
  } else {
    sink = std::make_unique<StdoutPlainSink>();
  }
  ScreenSink* raw_sink = sink.get();
  g_sink = raw_sink;

  std::unique_ptr<Keyboard> keys;
  if (::isatty(0) && EnterRawKeyboard()) {
    // Polls write the screen out too, so progress shows during a batch.
    keys = std::make_unique<TerminalKeyboard>(0, [raw_sink] { raw_sink->Flush(); });
  } else {
    keys = std::make_unique<ScriptedKeyboard>(StandardInputBytes());
  }
  auto keyboard = std::make_unique<FlushingKeyboard>(std::move(keys), raw_sink);
  return std::make_unique<Console>(Screen(std::move(sink), TerminalRows()), std::move(keyboard));
}

void RestoreTerminal() {
  FlushStandardSink();
  RestoreTerminalState();
}

}  // namespace zelk
