// The small reference files of a contest working directory.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zelksim {

// Name and content of DATEFILE, TITLE.DAT, INTRO.DAT, an empty call
// database and the side lists,
// with CR LF line ends as the committee's own files have them.
std::vector<std::pair<std::string, std::string>> ReferenceFileTexts();

// The subdirectories that the checker expects to exist.
std::vector<std::string> ContestSubdirectories();

}  // namespace zelksim
