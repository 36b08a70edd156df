// SEENB4.DAT: the texts already offered to the operator, kept only in the
// file, so that a text is new once and seen at every later call, also in
// later runs.
#pragma once

#include <string_view>

#include "platform/file_system.h"

namespace zelk {

// True when a line of SEENB4.DAT equals the text (both cut to 80
// characters); otherwise appends the text as a new line (creating the file)
// and gives false. A failed append throws IoFailure.
bool SeenBefore(FileSystem& fs, std::string_view text);

}  // namespace zelk
