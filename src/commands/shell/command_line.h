// The program's command line. The program as the committee runs it takes no
// arguments; --help and --version answer a newcomer, and anything else is a
// usage error (status 64, as status 2 already means an input/output failure).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zelk {

constexpr int kExitUsage = 64;

struct CommandLineAnswer {
  int status = 0;
  std::string output;  // for standard output
  std::string errors;  // for standard error
};

// Nothing when there are no arguments (the program runs); otherwise what to
// print and the status to end with.
std::optional<CommandLineAnswer> AnswerCommandLine(const std::vector<std::string>& arguments);

}  // namespace zelk
