// Terminal mode: the ANSI sink's sequences, and the standard console run in
// a pseudo-terminal (the terminal_probe helper) for keys, colours and the
// restoring of the terminal on every way out.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/ansi_sink.h"
#include "console/screen.h"

namespace zelk {
namespace {

// ---------------------------------------------------------------- AnsiSink

struct Captured {
  std::string bytes;
  // Counts calls of the writer, not of Flush: a Flush with nothing pending adds none.
  int flushes = 0;
};

// The sink keeps a reference to `out`, so `out` must be declared before the sink or Screen that
// uses it: the sink's destructor may still write there.
std::unique_ptr<AnsiSink> CapturingSink(Captured& out) {
  return std::make_unique<AnsiSink>([&out](std::string_view bytes) {
    out.bytes += bytes;
    ++out.flushes;
  });
}

TEST(AnsiSinkTest, ColourCodesAsPlatformLists) {
  // Indexed by PC colour number. PC numbers hold blue in bit 0 and red in bit 2, ANSI codes the
  // other way round, so 1 gives 34 and 4 gives 31. From 8 on the codes lie 60 higher: 9 gives 94.
  const int expected[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(AnsiSink::ForegroundCode(colour), expected[colour]) << colour;
    Captured out;
    auto sink = CapturingSink(out);
    sink->Colour(colour, false);
    sink->Flush();
    EXPECT_EQ(out.bytes, "\x1b[0;" + std::to_string(expected[colour]) + ";40m") << colour;
  }
}

TEST(AnsiSinkTest, BlinkOnBlackBackground) {
  Captured out;
  Screen screen(CapturingSink(out));
  screen.SetColour(kLightGreen);
  screen.SetBlink(true);
  screen.Write("*");
  screen.SetBlink(false);
  screen.Flush();
  // The colour sequences start with 0, which resets the attributes, so blinking ends by sending
  // the colour again without the 5.
  EXPECT_EQ(out.bytes, "\x1b[0;92;40m\x1b[0;5;92;40m*\x1b[0;92;40m");
}

TEST(AnsiSinkTest, CursorAndClearing) {
  Captured out;
  Screen screen(CapturingSink(out));
  screen.SetColour(kYellow);
  screen.ClearScreen();
  screen.GotoXY(5, 3);
  screen.Write("ab");
  screen.ClearToEndOfLine();
  screen.NewLine();
  screen.GotoXY(80, 50);
  screen.Flush();
  // GotoXY takes the column first, the sequence has the row first: (5, 3) becomes 3;5. (80, 50) is
  // the last cell of the default screen, so clamping leaves it alone.
  EXPECT_EQ(out.bytes,
            "\x1b[0;93;40m\x1b[2J\x1b[H\x1b[3;5Hab\x1b[K\r\n\x1b[50;80H");
}

TEST(AnsiSinkTest, DefaultAttributesBeforeFirstText) {
  Captured out;
  Screen screen(CapturingSink(out));
  screen.ClearScreen();
  screen.Write("x");
  screen.Flush();
  // No colour was set, so the sink itself puts in light grey on black, ahead of the clearing.
  EXPECT_EQ(out.bytes, "\x1b[0;37;40m\x1b[2J\x1b[Hx");
}

TEST(AnsiSinkTest, BellAndEraseLeft) {
  Captured out;
  Screen screen(CapturingSink(out));
  screen.SetColour(kLightGrey);
  screen.Write("ab");
  // The cursor is at column 3 here; at column 1 Screen::EraseLeft would send nothing.
  screen.EraseLeft();
  screen.Bell();
  screen.Flush();
  EXPECT_EQ(out.bytes, "\x1b[0;37;40mab\b \b\a");
}

TEST(AnsiSinkTest, ControlCharactersShownAsBlanks) {
  Captured out;
  Screen screen(CapturingSink(out));
  screen.SetColour(kWhite);
  // The literal is split because \x1b would otherwise take the b as a further hex digit. The
  // length 4 counts a, ESC, b and BEL.
  screen.Write(std::string("a\x1b" "b\x07", 4));
  screen.Flush();
  EXPECT_EQ(out.bytes, "\x1b[0;97;40ma b ");
}

TEST(AnsiSinkTest, BufferedUntilFlushOrLarge) {
  Captured out;
  {
    auto sink = CapturingSink(out);
    sink->Colour(kWhite, false);
    sink->Text("hello");
    EXPECT_EQ(out.flushes, 0);
    EXPECT_EQ(sink->Pending(), "\x1b[0;97;40mhello");
    sink->Flush();
    EXPECT_EQ(out.flushes, 1);
    sink->Flush();  // nothing pending: nothing written
    EXPECT_EQ(out.flushes, 1);
    // A text of kFlushSize bytes is written out by Text itself, with no call of Flush.
    sink->Text(std::string(AnsiSink::kFlushSize, 'x'));
    EXPECT_EQ(out.flushes, 2);
    EXPECT_TRUE(sink->Pending().empty());
    // Stays pending until the inner scope destroys the sink, which makes the third write.
    sink->Text("tail");
  }
  // Destruction writes out the rest.
  EXPECT_EQ(out.flushes, 3);
  EXPECT_EQ(out.bytes.substr(out.bytes.size() - 4), "tail");
}

TEST(AnsiSinkTest, WritesToFileDescriptor) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  {
    // The inner scope destroys the sink before the read below, because its buffered bytes reach
    // the pipe only then.
    AnsiSink sink(fds[1]);
    sink.Colour(kRed, false);
    sink.Text("R");
    sink.LineEnd();
  }
  ::close(fds[1]);
  char buffer[64];
  ssize_t got = ::read(fds[0], buffer, sizeof buffer);
  ::close(fds[0]);
  ASSERT_GT(got, 0);
  EXPECT_EQ(std::string(buffer, size_t(got)), "\x1b[0;31;40mR\r\n");
}

// ---------------------------------------------------------- pseudo-terminal

using Clock = std::chrono::steady_clock;

// The probe running on a pseudo-terminal. The test keeps the slave side open
// so that its settings can be read after the probe has ended.
class Probe {
 public:
  struct Options {
    bool stdout_to_pipe = false;  // standard output a pipe, not the terminal
    bool stdin_from_pipe = false;  // standard input a pipe holding `script`
    std::string script;
  };

  explicit Probe(std::vector<std::string> args) : Probe(std::move(args), Options{}) {}
  // Opens the pseudo-terminal, notes its settings before the fork, while the probe cannot have
  // changed them, and starts the probe in the child. The parent then closes the pipe ends it does
  // not use and feeds the script.
  Probe(std::vector<std::string> args, Options options) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "openpty failed";
      return;
    }
    ::tcgetattr(slave_, &original_);
    int out_pipe[2] = {-1, -1}, in_pipe[2] = {-1, -1};
    if (options.stdout_to_pipe && ::pipe(out_pipe) != 0) ADD_FAILURE() << "pipe";
    if (options.stdin_from_pipe && ::pipe(in_pipe) != 0) ADD_FAILURE() << "pipe";
    pid_ = ::fork();
    // In the child, setsid comes before TIOCSCTTY, since only a session leader can take a
    // controlling terminal. With the slave as that terminal, a Ctrl-C sent by the test reaches the
    // probe as SIGINT.
    if (pid_ == 0) {
      ::setsid();
      ::ioctl(slave_, TIOCSCTTY, 0);
      ::dup2(options.stdin_from_pipe ? in_pipe[0] : slave_, 0);
      ::dup2(options.stdout_to_pipe ? out_pipe[1] : slave_, 1);
      ::dup2(slave_, 2);
      // The child's own copy of the script pipe's write end must go, or the probe would never see
      // end of input. The test for fd > 2 spares the standard streams and skips the unused -1
      // entries.
      for (int fd : {master_, slave_, out_pipe[0], out_pipe[1], in_pipe[0], in_pipe[1]})
        if (fd > 2) ::close(fd);
      // The crash mode aborts, and this keeps it from leaving a core file.
      struct rlimit no_core {0, 0};
      ::setrlimit(RLIMIT_CORE, &no_core);
      // The pointers refer to `program` and `args`, which live until execv replaces the process;
      // execv needs the closing null. It returns only on failure, and _exit then skips the exit
      // handlers copied from the test process.
      std::vector<char*> argv;
      std::string program = TERMINAL_PROBE;
      argv.push_back(program.data());
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    // While the parent held a write end, PipeOutput would never reach end of file.
    if (options.stdout_to_pipe) {
      ::close(out_pipe[1]);
      pipe_out_ = out_pipe[0];
    }
    if (options.stdin_from_pipe) {
      ::close(in_pipe[0]);
      std::string_view script = options.script;
      // A write may take only part of the script, so the rest is offered again.
      while (!script.empty()) {
        ssize_t done = ::write(in_pipe[1], script.data(), script.size());
        if (done <= 0) break;
        script.remove_prefix(size_t(done));
      }
      ::close(in_pipe[1]);
    }
  }

  // A failed ASSERT leaves a test early, perhaps with the probe still waiting for keys. Once
  // reaped, its pid may belong to another process, so it must not be signalled.
  ~Probe() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {master_, slave_, pipe_out_})
      if (fd >= 0) ::close(fd);
  }

  // Reads the terminal until `text` has appeared (true) or time ran out.
  bool WaitFor(std::string_view text, int timeout_ms = 5000) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // Searches everything read since the start, so a text already seen matches at once. Tests that
    // need a later key therefore wait for the whole run, such as "K27;K0;K72;".
    while (output_.find(text) == std::string::npos) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      ReadSome(int(left.count()));
    }
    return true;
  }

  // Bytes written to the master pass through the terminal's input handling like typed keys, so the
  // current mode decides on echo and signals.
  void Send(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }

  // Waits for the probe to end; returns its wait status (-1 on time-out).
  int Wait(int timeout_ms = 5000) {
    // Reads the terminal between the checks, because a probe blocked on a full terminal buffer
    // would never end.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      int status = 0;
      pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        reaped_ = true;
        // Output may still be queued after the end; reading goes on until 50 ms pass without any.
        while (ReadSome(50)) {
        }
        return status;
      }
      ReadSome(10);
      if (Clock::now() > deadline) return -1;
    }
  }

  // What the probe wrote to its standard output pipe (after Wait).
  std::string PipeOutput() {
    // Ends when the last write end closes, so a call while the probe still runs would block.
    std::string all;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipe_out_, buffer, sizeof buffer)) > 0) all.append(buffer, size_t(got));
    return all;
  }

  struct termios Settings() const {
    // The settings belong to the terminal, not to a descriptor, so the probe's changes show
    // through the test's slave side.
    struct termios now {};
    ::tcgetattr(slave_, &now);
    return now;
  }
  const struct termios& Original() const { return original_; }
  const std::string& Output() const { return output_; }
  pid_t pid() const { return pid_; }

 private:
  bool ReadSome(int timeout_ms) {
    struct pollfd p {master_, POLLIN, 0};
    if (::poll(&p, 1, timeout_ms) <= 0) return false;
    char buffer[4096];
    ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, size_t(got));
    return true;
  }

  int master_ = -1, slave_ = -1, pipe_out_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
  struct termios original_ {};
  std::string output_;
};

constexpr tcflag_t kModes = ICANON | ECHO;

// Call it only after READY has appeared or ICANON has been seen cleared; earlier the probe may not
// have set the mode yet.
void ExpectRaw(const Probe& probe) {
  struct termios now = probe.Settings();
  EXPECT_EQ(now.c_lflag & kModes, 0u) << "raw mode: no line buffering, no echo";
  EXPECT_NE(now.c_lflag & ISIG, 0u) << "Ctrl-C still raises SIGINT";
}

void ExpectRestored(const Probe& probe) {
  struct termios now = probe.Settings();
  // Without both bits set at the start, equal settings afterwards would prove nothing.
  ASSERT_EQ(probe.Original().c_lflag & kModes, kModes) << "the pty starts in cooked mode";
  EXPECT_EQ(now.c_lflag, probe.Original().c_lflag);
  EXPECT_EQ(now.c_iflag, probe.Original().c_iflag);
  EXPECT_EQ(now.c_oflag, probe.Original().c_oflag);
  EXPECT_EQ(now.c_cc[VMIN], probe.Original().c_cc[VMIN]);
  EXPECT_EQ(now.c_cc[VSUSP], probe.Original().c_cc[VSUSP]);
}

// Takes the raw value from Wait. A probe killed by a signal fails here too, whatever number is
// expected.
void ExpectExitStatus(int status, int expected) {
  ASSERT_NE(status, -1) << "the probe did not end";
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), expected);
}

TEST(TerminalModeTest, KeyArrivesWithoutEnterAndIsNotEchoed) {
  Probe probe({"keys", "1"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  ExpectRaw(probe);
  probe.Send("a");
  ASSERT_TRUE(probe.WaitFor("K97;")) << probe.Output();
  ExpectExitStatus(probe.Wait(), 0);
  // The reply "K97;" has no letter a, so one found after READY could only be an echo.
  std::string after_ready = probe.Output().substr(probe.Output().find("READY") + 5);
  EXPECT_EQ(after_ready.find('a'), std::string::npos) << "no echo: " << after_ready;
  ExpectRestored(probe);
}

TEST(TerminalModeTest, EnterBackspaceAndControlKeys) {
  Probe probe({"keys", "4"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  // Enter must stay 13, not become a newline, and 0x7f is turned into the PC Backspace, 8. Ctrl-S
  // and Ctrl-Z must neither stop the output nor suspend the probe.
  probe.Send("\r\x7f\x13\x1a");  // Enter, Backspace, Ctrl-S, Ctrl-Z: all plain keys
  ASSERT_TRUE(probe.WaitFor("K13;K8;K19;K26;")) << probe.Output();
  ExpectExitStatus(probe.Wait(), 0);
  ExpectRestored(probe);
}

TEST(TerminalModeTest, EscapeAloneAndArrowSequence) {
  Probe probe({"keys", "3"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  probe.Send("\x1b");
  ASSERT_TRUE(probe.WaitFor("K27;")) << probe.Output();
  // Sent only after the lone Escape was reported, so the two cannot run together. An arrow takes
  // two ReadKey calls, 0 and then 72, which makes three with the Escape.
  probe.Send("\x1b[A");
  ASSERT_TRUE(probe.WaitFor("K27;K0;K72;")) << probe.Output();
  ExpectExitStatus(probe.Wait(), 0);
  ExpectRestored(probe);
}

TEST(TerminalModeTest, BracketLongAfterEscapeIsAPlainKey) {
  Probe probe({"keys", "3"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  probe.Send("\x1b");
  ASSERT_TRUE(probe.WaitFor("K27;")) << probe.Output();
  // Puts the bracket well after the Escape, so [B gives the plain keys 91 and 66 instead of an
  // arrow.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  probe.Send("[B");
  ASSERT_TRUE(probe.WaitFor("K27;K91;K66;")) << probe.Output();
  ExpectExitStatus(probe.Wait(), 0);
}

TEST(TerminalModeTest, PollSeesEscape) {
  Probe probe({"poll"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  probe.Send("\x1b");
  ASSERT_TRUE(probe.WaitFor("P27;")) << probe.Output();
  ExpectExitStatus(probe.Wait(), 0);
  ExpectRestored(probe);
}

TEST(TerminalModeTest, ColourOutput) {
  Probe probe({"keys", "1"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  EXPECT_NE(probe.Output().find("\x1b[0;97;40mREADY"), std::string::npos) << probe.Output();
  probe.Send("z");
  ASSERT_TRUE(probe.WaitFor("K122;"));
  EXPECT_NE(probe.Output().find("\x1b[0;91;40mK122;"), std::string::npos) << probe.Output();
  ExpectExitStatus(probe.Wait(), 0);
  // The program runs on the alternate screen; the way out resets the
  // attributes, shows the cursor and brings the shell's screen back.
  EXPECT_TRUE(probe.Output().starts_with("\x1b[?1049h")) << probe.Output();
  // An exact ending can be checked because Wait has read the terminal until it fell silent.
  EXPECT_TRUE(probe.Output().ends_with("\x1b[0m\x1b[?25h\x1b[?1049l")) << probe.Output();
}

TEST(TerminalModeTest, TheStoppingLineIsWrittenAgainOnTheShellsScreen) {
  Probe probe({"stop"});
  ExpectExitStatus(probe.Wait(), 1);
  const std::string& out = probe.Output();
  const size_t restored = out.find("\x1b[?1049l");
  ASSERT_NE(restored, std::string::npos) << out;
  // A missing text gives npos, which is larger than `restored`, so this also proves that the red
  // line was written.
  EXPECT_LT(out.find("\x1b[0;31;40mStopped here"), restored);
  EXPECT_EQ(out.substr(restored), "\x1b[?1049lStopped here\r\n");
}

TEST(TerminalModeTest, PlainOutputKeepsTheStoppingLineOnce) {
  Probe::Options options;
  options.stdout_to_pipe = true;
  Probe probe({"stop"}, options);
  ExpectExitStatus(probe.Wait(), 1);
  EXPECT_EQ(probe.PipeOutput(), "READY\nStopped here\n");
  EXPECT_EQ(probe.Output(), "") << "nothing on the terminal";
}

TEST(TerminalModeTest, RestoredAfterSigterm) {
  Probe probe({"wait"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  ExpectRaw(probe);
  ::kill(probe.pid(), SIGTERM);
  // A normal exit with 128 + 15 = 143 is expected, not death by the signal.
  ExpectExitStatus(probe.Wait(), 128 + SIGTERM);
  ExpectRestored(probe);
  EXPECT_TRUE(probe.Output().ends_with("\x1b[0m\x1b[?25h\x1b[?1049l")) << probe.Output();
}

TEST(TerminalModeTest, RestoredAfterSighup) {
  Probe probe({"wait"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  ::kill(probe.pid(), SIGHUP);
  ExpectExitStatus(probe.Wait(), 128 + SIGHUP);
  ExpectRestored(probe);
}

TEST(TerminalModeTest, CtrlCEndsWithSigintStatus) {
  Probe probe({"wait"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  // Raw mode keeps ISIG, so the terminal turns this byte into SIGINT rather than a key; the status
  // is 128 + 2 = 130.
  probe.Send("\x03");
  ExpectExitStatus(probe.Wait(), 128 + SIGINT);
  ExpectRestored(probe);
}

TEST(TerminalModeTest, RestoredAfterCrash) {
  Probe probe({"crash"});
  ASSERT_TRUE(probe.WaitFor("READY"));
  int status = probe.Wait();
  ASSERT_NE(status, -1);
  // Here the probe must still die of the signal itself, with the terminal restored before that.
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  ExpectRestored(probe);
  EXPECT_TRUE(probe.Output().ends_with("\x1b[?1049l")) << probe.Output();
}

TEST(TerminalModeTest, TerminalKeysWithPlainOutput) {
  Probe::Options options;
  options.stdout_to_pipe = true;
  Probe probe({"keys", "2"}, options);
  // Wait for raw mode before typing, so the keys are not echoed or held.
  auto deadline = Clock::now() + std::chrono::seconds(5);
  // READY goes to the pipe here, so WaitFor cannot see it and the terminal's settings are watched
  // instead.
  while ((probe.Settings().c_lflag & ICANON) && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ExpectRaw(probe);
  probe.Send("\x1b[D");
  ExpectExitStatus(probe.Wait(), 0);
  // One Left arrow serves both reads: 0, then 75.
  EXPECT_EQ(probe.PipeOutput(), "READY\nK0;K75;\n");
  EXPECT_EQ(probe.Output().find('\x1b'), std::string::npos) << "nothing on the terminal";
  ExpectRestored(probe);
}

TEST(TerminalModeTest, ScriptedKeysWithTerminalOutput) {
  Probe::Options options;
  options.stdin_from_pipe = true;
  // The three reads give 97, 98 and 13, and the probe ends without asking for a fourth key.
  options.script = "ab\r\n";
  Probe probe({"keys", "3"}, options);
  ExpectExitStatus(probe.Wait(), 0);
  EXPECT_NE(probe.Output().find("\x1b[0;91;40mK97;K98;K13;"), std::string::npos)
      << probe.Output();
  ExpectRestored(probe);  // the terminal was never made raw
}

TEST(TerminalModeTest, ScriptedKeysEndWithStatusThree) {
  Probe::Options options;
  options.stdin_from_pipe = true;
  options.stdout_to_pipe = true;
  options.script = "x";
  Probe probe({"keys", "2"}, options);
  ExpectExitStatus(probe.Wait(), 3);
  // The second read meets end of input and throws, which skips the line end after the loop; the
  // key already reported is still flushed.
  EXPECT_EQ(probe.PipeOutput(), "READY\nK120;");
}

}  // namespace
}  // namespace zelk
