// zelkresults' command line: [--out DIR] [--templates DIR] [WORKDIR], and
// --help and --version as zelkcheck answers them.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "results/results_run.h"

namespace zelk {

// What to print and the status to end with instead of a run.
struct ResultsAnswer {
  int status = 0;
  std::string output, errors;
};

// The options of a run (WORKDIR defaults to `current`, DIR to
// WORKDIR/results), or the answer: the help, `version_line`, or a usage
// error (status 64).
std::variant<ResultsOptions, ResultsAnswer> ReadResultsCommandLine(
    const std::vector<std::string>& arguments, const std::filesystem::path& current,
    const std::string& version_line);

}  // namespace zelk
