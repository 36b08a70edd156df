// zelkcheck: started without arguments in the contest's working directory.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commands/shell/command_line.h"
#include "commands/shell/menu.h"
#include "commands/shell/startup.h"
#include "console/dialogue.h"
#include "console/make_console.h"
#include "platform/exit.h"
#include "platform/thread_count.h"

int main(int argc, char** argv) {
  using namespace zelk;
  if (auto answer = AnswerCommandLine(std::vector<std::string>(argv + 1, argv + argc))) {
    std::fputs(answer->output.c_str(), stdout);
    std::fputs(answer->errors.c_str(), stderr);
    return answer->status;
  }
  FileSystem fs(std::filesystem::current_path());
  // Only the interrupted-save test sets it: the program kills itself (SIGKILL)
  // after this many changes to the disk.
  if (const char* changes = std::getenv("ZELKCHECK_KILL_AFTER_CHANGES"))
    fs.KillAfterChanges(std::atoll(changes));
  std::unique_ptr<Console> console = MakeStandardConsole();
  int status = kExitOk;
  // The line that ended the program (a fatal stop, an input/output failure),
  // written again once the terminal is back.
  std::string last_line;
  auto show_failure = [&](const IoFailure& failure) {
    // Written whole, not cut to a screen line: it must name the file.
    Screen& screen = console->screen();
    screen.NewLine();
    screen.SetColour(kRed);
    last_line = failure.Message();
    screen.WriteLine(last_line);
    screen.SetColour(kLightGrey);
    status = kExitIoFailure;
  };
  try {
    auto program = std::make_unique<Session>(fs, *console);
    program->threads = ThreadCount();
    if (program->threads > 1) fs.ReleaseInBackground();
    StartUp(*program);
    MainMenu(*program);
  } catch (const ProgramExit& exit) {
    status = exit.status;
    if (status == kExitStopped) last_line = console->last_error;
  } catch (const IoFailure& failure) {
    show_failure(failure);
  }
  // Files still being written behind when the program ended are finished
  // first; one that failed is the program's failure.
  try {
    fs.FinishWrites();
  } catch (const IoFailure& failure) {
    if (status != kExitIoFailure) show_failure(failure);
  }
  console->screen().Flush();
  RestoreTerminal();
  if (status == kExitInputEnded) std::fputs("input ended\n", stderr);
  // The alternate screen that showed it is gone: show it on the shell's. An
  // input/output failure goes to standard error in every mode.
  const bool repeated = !last_line.empty() && RepeatOnRestoredScreen(last_line);
  if (status == kExitIoFailure && !repeated) std::fprintf(stderr, "%s\n", last_line.c_str());
  return status;
}
