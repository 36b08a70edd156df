// A tiny program for the pseudo-terminal tests: it opens the standard console
// and follows its first argument.
//   keys N   writes "READY", then for each of N keys writes "K<code>;" in
//            light red; ends normally (status 0).
//   wait     writes "READY" and waits for keys forever (end it by a signal).
//   crash    enters raw mode, writes "READY", then aborts.
//   stop     writes "READY" and a red "Stopped here", then ends with status 1,
//            writing that line again once the terminal is restored.
#include <cstdlib>
#include <string>

#include "console/make_console.h"
#include "platform/exit.h"

int main(int argc, char** argv) {
  using namespace zelk;
  std::string mode = argc > 1 ? argv[1] : "keys";
  std::unique_ptr<Console> console = MakeStandardConsole();
  Screen& screen = console->screen();
  int status = kExitOk;
  std::string last_line;
  try {
    screen.SetColour(kWhite);
    screen.Write("READY");
    screen.NewLine();
    if (mode == "keys") {
      int count = argc > 2 ? std::atoi(argv[2]) : 1;
      screen.SetColour(kLightRed);
      for (int i = 0; i < count; ++i) {
        int key = console->keyboard().ReadKey();
        screen.Write("K" + std::to_string(key) + ";");
      }
      screen.NewLine();
    } else if (mode == "poll") {
      // Polls until a key is waiting, as a batch command does.
      while (!console->keyboard().KeyWaiting()) {
      }
      screen.Write("P" + std::to_string(console->keyboard().ReadKey()) + ";");
      screen.NewLine();
    } else if (mode == "wait") {
      for (;;) console->keyboard().ReadKey();
    } else if (mode == "stop") {
      last_line = "Stopped here";
      screen.SetColour(kRed);
      screen.WriteLine(last_line);
      status = kExitStopped;
    } else if (mode == "crash") {
      screen.Flush();
      std::abort();
    }
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  screen.Flush();
  RestoreTerminal();
  if (!last_line.empty()) RepeatOnRestoredScreen(last_line);
  return status;
}
