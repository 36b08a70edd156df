// One run of the results program over a checked contest's working
// directory: the stations read from the reports and logs, and the results
// directory written whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>

namespace zelk {

struct ResultsOptions {
  std::filesystem::path work_directory;
  std::filesystem::path out;  // the results directory
  std::optional<std::filesystem::path> templates;  // the committee's own
  int threads = 1;
};

// The exit status: 0 when the results were written, 1 when there is
// nothing to publish (the message names the step to run). Progress lines go
// to `progress`, the reason for status 1 to `errors`. Throws IoFailure.
int RunResults(const ResultsOptions& options, std::FILE* progress, std::FILE* errors);

}  // namespace zelk
