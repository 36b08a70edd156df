// zelksim: writes a synthetic contest working directory for the checker.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "simulate.h"

namespace {

constexpr const char* kUsage =
    "usage: zelksim [--seed N] [--logs N] [--qsos MEAN] [--faults PATH] [--far-clock] OUTDIR\n"
    "\n"
    "Writes a complete synthetic contest working directory into OUTDIR (which\n"
    "must be new or empty): CTY.DAT, DATEFILE, TITLE.DAT, INTRO.DAT, the side\n"
    "lists, the subdirectories logs, bwr, brc, rpt and receipt, and one Cabrillo\n"
    "log per submitting station, with busted calls, not-in-log QSOs, wrong\n"
    "exchanges, dupes and uniques put in.\n"
    "\n"
    "  --seed N      the contest to make; the same seed gives the same files (1)\n"
    "  --logs N      the number of submitted logs, up to 10000 (60)\n"
    "  --qsos MEAN   the mean number of QSOs per log (150)\n"
    "  --faults PATH where to record every fault put in (OUTDIR/SIMFAULT.TXT)\n"
    "  --far-clock   the busiest single operator's clock runs 20 minutes fast\n"
    "                (each log's clock offset is in the fault record, kind clock)\n";

// The text must be a whole number within low and high: "12x" stops at the x and fails. The empty
// check is needed because strtoll ends at the terminator for "" too. On failure value may still
// have been overwritten, so callers use it only after true.
bool ReadNumber(std::string_view text, long long low, long long high, long long& value) {
  char* end = nullptr;
  std::string copy(text);
  value = std::strtoll(copy.c_str(), &end, 10);
  return !copy.empty() && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  zelksim::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--far-clock") {
      options.far_clock = true;
      continue;
    }
    long long value = 0;
    bool has_value = i + 1 < argc;
    // A value that is missing or out of range makes its condition false and falls through to the
    // bad argument branch, as "--logs 0" does.
    if (arg == "--seed" && has_value && ReadNumber(argv[i + 1], 0, INT64_MAX, value)) {
      options.seed = value;
    } else if (arg == "--logs" && has_value && ReadNumber(argv[i + 1], 1, 10000, value)) {
      options.logs = value;
    } else if (arg == "--qsos" && has_value && ReadNumber(argv[i + 1], 1, 5000, value)) {
      options.mean_qsos = value;
    } else if (arg == "--faults" && has_value) {
      options.faults = argv[i + 1];
    } else if (arg.substr(0, 1) != "-" && options.out.empty()) {
      // Only one directory is taken; a second one is reported as a bad argument. The continue
      // skips the extra step below.
      options.out = arg;
      continue;
    } else {
      std::fprintf(stderr, "zelksim: bad argument %s\n%s", argv[i], kUsage);
      return 1;
    }
    // Steps over the value just used: with "--logs 30 out", i goes from 1 to 2 here and the loop
    // moves it to "out".
    ++i;
  }
  if (options.out.empty()) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  zelksim::Outcome outcome = zelksim::Simulate(options, zelksim::ReferenceFiles{});
  // The message goes to stderr on failure, and the status becomes the exit code.
  std::fprintf(outcome.status == 0 ? stdout : stderr, "%s\n", outcome.message.c_str());
  return outcome.status;
}
