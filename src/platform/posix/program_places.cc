/*
 * Answers from the /proc link to the executable and from constants, without checking that a place
 * exists.
 */
#include "platform/program_places.h"

#include <system_error>

namespace zelk {

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // A failed read gives an empty path, not an exception.
  return error ? std::filesystem::path() : program.parent_path();
}

std::string_view PathListSeparators() { return ":"; }

std::vector<std::filesystem::path> LastCountryFilePlaces() {
  return {"/log/name", "/usr/share/hamradio-files"};
}

}  // namespace zelk
