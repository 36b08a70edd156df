// Where the program looks for its reference files, in the form of each
// system.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace zelk {

// The directory of the running program's executable; empty when the system
// cannot tell.
std::filesystem::path ProgramDirectory();

// What separates the directories of a list such as PATH: ":" on POSIX,
// ";" on Windows (where ":" follows a drive letter).
std::string_view PathListSeparators();

// The fixed places searched last for the country file: on Linux /log/name
// and Debian's /usr/share/hamradio-files; on Windows \log\name on the
// current drive.
std::vector<std::filesystem::path> LastCountryFilePlaces();

}  // namespace zelk
