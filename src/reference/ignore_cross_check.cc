/*
 * Refills the list from the file, one entry per line up to the capacity, and reports how many were
 * kept. Clearing comes first, so old entries do not outlive a failed read.
 */
#include "reference/ignore_cross_check.h"

#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

void LoadIgnoreCrossCheck(Notices& notices, const FileSystem& fs,
                          IgnoreCrossCheckList& list) {
  list = IgnoreCrossCheckList{};
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kIgnoreCrossCheckFile, lines)) return;
  for (const std::string& line : lines) {
    if (list.entries.size() >= IgnoreCrossCheckList::kCapacity) break;
    // Empty lines are stored too and use up room.
    list.entries.emplace_back(Cut(line, 12));
  }
  notices.Line("There were " + std::to_string(list.entries.size()) +
               " ignore cross check entries loaded in.");
}

}  // namespace zelk
