#include "console/make_console.h"

#include <cstdlib>
#include <string>

#include "console/ansi_sink.h"
#include "console/plain_sink.h"
#include "console/terminal_keyboard.h"
#include "platform/standard_streams.h"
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
    WriteToFd(1, out);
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

// Whether standard output is the terminal's screen (set once, at start-up).
bool g_terminal_screen = false;

// The terminal's size on terminal output; plain output is laid out as the
// 80 x 50 screen, whatever terminal may be elsewhere.
Screen MakeScreen(std::unique_ptr<ScreenSink> sink) {
  if (const auto size = g_terminal_screen ? StandardOutputSize() : std::nullopt)
    return Screen(std::move(sink), size->rows, size->columns);
  return Screen(std::move(sink), kDefaultRows, Screen::kWidth);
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

  UseBinaryStandardStreams();
  std::unique_ptr<ScreenSink> sink;
  g_terminal_screen = IsTerminal(1);
  if (g_terminal_screen) {
    EnterAnsiScreen();
    sink = std::make_unique<StdoutAnsiSink>();
  } else {
    sink = std::make_unique<StdoutPlainSink>();
  }
  ScreenSink* raw_sink = sink.get();
  g_sink = raw_sink;

  std::unique_ptr<Keyboard> keys;
  if (IsTerminal(0) && EnterRawKeyboard()) {
    // Polls write the screen out too, so progress shows during a batch.
    keys = std::make_unique<TerminalKeyboard>(0, [raw_sink] { raw_sink->Flush(); });
  } else {
    keys = std::make_unique<ScriptedKeyboard>(StandardInputBytes());
  }
  auto keyboard = std::make_unique<FlushingKeyboard>(std::move(keys), raw_sink);
  return std::make_unique<Console>(MakeScreen(std::move(sink)), std::move(keyboard));
}

void RestoreTerminal() {
  FlushStandardSink();
  RestoreTerminalState();
}

bool RepeatOnRestoredScreen(std::string_view line) {
  if (!g_terminal_screen) return false;
  const std::string text = std::string(line) + "\n";
  WriteToFd(2, text);
  if (!IsTerminal(2)) WriteToFd(1, text);
  return true;
}

}  // namespace zelk
