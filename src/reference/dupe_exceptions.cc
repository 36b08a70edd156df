/*
 * Replaces the list with at most one entry parsed from the file's first line, then reports the
 * count. The old entries go before the file is opened, so a failed read cannot leave them behind.
 */
#include "reference/dupe_exceptions.h"

#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

void LoadDupeExceptions(Notices& notices, const FileSystem& fs, DupeExceptionList& list) {
  list = DupeExceptionList{};
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kDupeExceptionFile, lines)) return;
  std::string line = lines.empty() ? std::string() : std::string(Cut(lines[0], kShortText));
  TrimLeft(line);
  if (!line.empty()) {
    DupeException entry;
    // Each call takes its word off the front of the line, so these reads must keep the field
    // order.
    entry.call = Cut(RemoveFirstWord(line), 12);
    entry.first_text = Cut(RemoveFirstWord(line), 6);
    // The cast wraps: 200 is stored as -56.
    entry.first_number = int8_t(RemoveFirstInteger(line));
    entry.second_text = Cut(RemoveFirstWord(line), 6);
    entry.second_number = int8_t(RemoveFirstInteger(line));
    list.entries.push_back(entry);
  }
  notices.Line("There were " + std::to_string(list.entries.size()) +
               " dupe exceptions loaded in.");
}

}  // namespace zelk
