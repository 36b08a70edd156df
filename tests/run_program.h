// Runs the built zelkcheck (or another of the built programs) in a directory
// with keys on its standard input.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zelk {

struct ProgramRun {
  int status = -1;     // the exit status; -1 when a signal ended the program
  int signal = 0;      // the signal that ended it, if any
  std::string output;  // standard output (plain, since it is a pipe)
  std::string errors;  // standard error
};

// Environment variables set for one run only.
using Environment = std::vector<std::pair<std::string, std::string>>;

ProgramRun RunZelkcheck(const std::filesystem::path& directory,
                        const std::string& keys,
                        const std::vector<std::string>& arguments = {},
                        const Environment& environment = {});

// The same for the program at `binary`.
ProgramRun RunProgram(const char* binary, const std::filesystem::path& directory,
                      const std::string& keys, const std::vector<std::string>& arguments = {},
                      const Environment& environment = {});

}  // namespace zelk
