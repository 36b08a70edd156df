// Times the checking engine on a contest working directory (one written by
// tools/zelksim): the preparing commands K, G and D in one run, command A
// with answer A in another, each in a fresh program as a session would.
//
//   engine_bench prepare DIR    convert all logs, generate the database
//                               (at least 2 hits), add the logs' own calls
//   engine_bench check DIR      start-up, then A; prints wall time and peak
//                               memory of the whole run
//   engine_bench q DIR          start-up, then utility Q over all reports
//                               (after A); wall time, peak memory and the
//                               number of reverse logs in brc
//   engine_bench compare DIR N  remakes N of the reverse logs in brc, spread
//                               over them, with CreateReverseLog one at a
//                               time: are they the same bytes, and how long
//                               does one take
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "commands/bust_review/bust_review_commands.h"
#include "commands/database/database_commands.h"
#include "commands/log_tools/log_commands.h"
#include "commands/reports/report_driver.h"
#include "commands/shell/startup.h"
#include "console/virtual_console.h"
#include "logs/reverse_log.h"
#include "platform/exit.h"

namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

// Runs one command with its keys and reports its wall time.
void Step(zelk::Session& p, zelk::VirtualConsole& vc, const char* name,
          void (*command)(zelk::Session&), const char* keys) {
  vc.Keys(keys);
  const auto start = std::chrono::steady_clock::now();
  command(p);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%-2s %9.2f s  peak %8.1f MB\n", name, took.count(), PeakMegabytes());
  std::fflush(stdout);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompareReverseLogs(zelk::Session& p, size_t sample) {
  const std::vector<std::string> files = p.fs.List("brc", "*.brc");
  const size_t step = std::max<size_t>(1, files.size() / std::max<size_t>(sample, 1));
  size_t same = 0, compared = 0;
  double seconds = 0;
  for (size_t i = 0; i < files.size() && compared < sample; i += step, ++compared) {
    const std::string name = "brc\\" + files[i];
    std::string before, remade;
    p.fs.ReadFile(name, before);
    const auto start = std::chrono::steady_clock::now();
    zelk::CreateReverseLog(p, files[i].substr(0, files[i].find('.')), true);
    seconds += SecondsSince(start);
    p.fs.ReadFile(name, remade);
    same += before == remade;
  }
  const double each = compared ? seconds / double(compared) : 0;
  std::printf("compared %zu reverse logs: %zu the same; CreateReverseLog %.3f s each, "
              "%.0f s for all %zu\n",
              compared, same, each, each * double(files.size()), files.size());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 3 ? argv[1] : "";
  const bool usage_ok = (argc == 3 && (mode == "prepare" || mode == "check" || mode == "q")) ||
                        (argc == 4 && mode == "compare");
  if (!usage_ok) {
    std::fprintf(stderr, "usage: engine_bench prepare|check|q DIR | compare DIR N\n");
    return 1;
  }
  zelk::FileSystem fs(std::filesystem::absolute(argv[2]));
  zelk::VirtualConsole vc;
  zelk::Session p(fs, vc);
  try {
    vc.Keys(" ");
    zelk::StartUp(p);
    if (mode == "prepare") {
      Step(p, vc, "K", zelk::ConvertAllLogs, "Y ");
      Step(p, vc, "G", zelk::GenerateDatabase, "Y2\r ");
      Step(p, vc, "D", zelk::AutoAddCall, "Y ");
    } else if (mode == "check") {
      Step(p, vc, "A", zelk::CheckAllLogs, "A");
    } else if (mode == "q") {
      Step(p, vc, "Q", zelk::GenerateReverseLogsForPossibleCalls, "YN ");
      std::printf("reverse logs in brc: %zu\n", fs.List("brc", "*.brc").size());
    } else {
      CompareReverseLogs(p, size_t(std::atoi(argv[3])));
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
