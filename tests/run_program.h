// Runs the built zelkcheck in a directory with keys on its standard input.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelk {

struct ProgramRun {
  int status = -1;
  std::string output;  // standard output (plain, since it is a pipe)
  std::string errors;  // standard error
};

ProgramRun RunZelkcheck(const std::filesystem::path& directory,
                        const std::string& keys,
                        const std::vector<std::string>& arguments = {});

}  // namespace zelk
