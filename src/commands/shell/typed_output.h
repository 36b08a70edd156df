// Output files whose names the operator typed (a results file, a list, a
// file named after a typed call). A name that cannot be made is the
// operator's slip, not the program's failure: the command says so and goes
// back to its menu, where a file of the program's own that cannot be
// written ends the program.
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace zelk {

// A writer of the typed file `name`; when no file of that name can be made
// (a missing directory, an unsafe name, a directory of that name), the
// error line "Unable to open " + name + " for output." on a line of its own,
// a key wait, and nothing.
std::optional<TextWriter> OpenTypedOutput(Console& c, FileSystem& fs, std::string_view name);

}  // namespace zelk
