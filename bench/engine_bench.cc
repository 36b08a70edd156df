// Times the checking engine on a contest working directory (one written by
// tools/zelksim): the preparing commands K, G and D in one run, command A
// with answer A in another, each in a fresh program as a session would.
//
//   engine_bench prepare DIR   convert all logs, generate the database
//                              (at least 2 hits), add the logs' own calls
//   engine_bench check DIR     start-up, then A; prints wall time and peak
//                              memory of the whole run
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "commands/database_commands.h"
#include "commands/log_commands.h"
#include "commands/report_driver.h"
#include "commands/startup.h"
#include "console/virtual_console.h"
#include "platform/exit.h"

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

// Runs one command with its keys and reports its wall time.
void Step(zelk::Program& p, zelk::VirtualConsole& vc, const char* name,
          void (*command)(zelk::Program&), const char* keys) {
  vc.Keys(keys);
  const auto start = std::chrono::steady_clock::now();
  command(p);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%-2s %9.2f s  peak %8.1f MB\n", name, took.count(), PeakMegabytes());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "prepare") && std::strcmp(argv[1], "check"))) {
    std::fprintf(stderr, "usage: engine_bench prepare|check DIR\n");
    return 1;
  }
  zelk::FileSystem fs(std::filesystem::absolute(argv[2]));
  zelk::VirtualConsole vc;
  zelk::Program p(fs, vc);
  try {
    vc.Keys(" ");
    zelk::StartUp(p);
    if (std::strcmp(argv[1], "prepare") == 0) {
      Step(p, vc, "K", zelk::ConvertAllLogs, "Y ");
      Step(p, vc, "G", zelk::GenerateDatabase, "Y2\r ");
      Step(p, vc, "D", zelk::AutoAddCall, "Y ");
    } else {
      Step(p, vc, "A", zelk::CheckAllLogs, "A");
    }
  } catch (const zelk::ProgramExit& e) {
    std::fprintf(stderr, "stopped (status %d):\n%s", e.status, vc.Transcript().c_str());
    return 1;
  } catch (const zelk::IoFailure& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 2;
  }
  return 0;
}
