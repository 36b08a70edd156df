// SEENB4.DAT: the texts already offered to the operator, kept in the file,
// so that a text is new once and seen at every later call, also in later
// runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/file_system.h"

namespace zelk {

// The lines of SEENB4.DAT as last read or written, held while the file
// stays as it was then (the same file, size and time stamps), so that each
// question does not read the whole file again. A file changed or removed in
// between is read afresh.
struct SeenTexts {
  std::optional<FileStatus> file;       // the file the lines belong to
  std::unordered_set<std::string> lines;  // each cut to 80 characters
  bool last_line_ended = true;
};

// True when a line of SEENB4.DAT equals the text (both cut to 80
// characters); otherwise appends the text as a new line (creating the file)
// and gives false. A failed append throws IoFailure.
bool SeenBefore(FileSystem& fs, SeenTexts& seen, std::string_view text);

}  // namespace zelk
