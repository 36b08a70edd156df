// Where CTY.DAT is looked for, in this order: the working directory, its
// parent, each directory of $DAVIT (";" or ":" separated), the directory of
// the program's own executable, each directory of $PATH, /log/name, and last
// /usr/share/hamradio-files (Debian's hamradio-files). The places are a plain
// list so that tests can give their own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The search places from explicit values; `davit` and `path` are the
// variables' texts, each cut to 80 characters. An empty `program_directory`
// is left out, as are empty list entries.
std::vector<std::filesystem::path> CountryFilePlacesFrom(
    const std::filesystem::path& working_directory, std::string_view davit,
    const std::filesystem::path& program_directory, std::string_view path);

// The search places of this process: its environment and executable.
std::vector<std::filesystem::path> CountryFilePlaces(
    const std::filesystem::path& working_directory);

// The directory of the first place holding a regular file of that name
// (matched without regard to case); empty when none does.
std::string FindFileDirectory(const std::vector<std::filesystem::path>& places,
                              std::string_view name);

}  // namespace zelk
