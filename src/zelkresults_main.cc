// zelkresults: publishes the results of a contest that zelkcheck checked.
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "commands/shell/menu.h"
#include "platform/exit.h"
#include "platform/thread_count.h"
#include "results/command_line.h"
#include "results/results_run.h"

// Parsing gives either an answer, whose text is printed and whose status ends the program at once,
// or the options for a run.
int main(int argc, char** argv) {
  using namespace zelk;
  const std::string version =
      std::string("zelkresults: ") + kProgramTitle + " (" + kProgramDate + ")";
  auto read = ReadResultsCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                     std::filesystem::current_path(), version);
  if (const auto* answer = std::get_if<ResultsAnswer>(&read)) {
    std::fputs(answer->output.c_str(), stdout);
    std::fputs(answer->errors.c_str(), stderr);
    return answer->status;
  }
  ResultsOptions options = std::get<ResultsOptions>(read);
  // The thread count is asked for only when there is a run to do.
  options.threads = ThreadCount();
  // An IoFailure is reported on stderr and ends with kExitIoFailure; a ProgramExit brings its own
  // status and prints nothing here.
  try {
    return RunResults(options, stdout, stderr);
  } catch (const IoFailure& failure) {
    std::fprintf(stderr, "zelkresults: %s\n", failure.Message().c_str());
    return kExitIoFailure;
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
}
