#include "reference/seen_before.h"

#include <string>

#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

bool SeenBefore(FileSystem& fs, std::string_view text) {
  text = Cut(text, kShortText);
  std::string bytes;
  const bool exists = fs.ReadFile(kSeenBeforeFile, bytes);
  if (exists)
    for (const std::string& line : SplitLines(bytes))
      if (Cut(line, kShortText) == text) return true;
  TextWriter file = OpenTextAppend(fs, kSeenBeforeFile);
  // A last line without its line end must not swallow the new text.
  if (!bytes.empty() && bytes.back() != '\n') file.Line();
  file.Line(text);
  file.Close();
  return false;
}

}  // namespace zelk
