/*
 * Tries to open an operator-typed name for writing and turns a refusal into a console message, a
 * key wait and an empty optional that callers test before writing.
 */
#include "commands/shell/typed_output.h"

#include <string>

#include "console/dialogue.h"

namespace zelk {

std::optional<TextWriter> OpenTypedOutput(Console& c, FileSystem& fs, std::string_view name) {
  if (!fs.DirectoryExists(name))
    if (std::optional<TextWriter> file = OpenTextWrite(fs, name)) return file;
  Screen& s = c.screen();
  if (s.Column() != 1) s.NewLine();
  ShowError(c, "Unable to open " + std::string(name) + " for output.");
  PressAnyKey(c);
  return std::nullopt;
}

}  // namespace zelk
