// The calls exempt from the cross check (IGNORECC.DAT): each line exactly as
// read (blanks and case kept), cut to 12 characters, at most 41 entries.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"

namespace zelk {

struct IgnoreCrossCheckList {
  static constexpr size_t kCapacity = 41;
  std::vector<std::string> entries;
};

// Reads IGNORECC.DAT afresh and writes "There were N ignore cross check
// entries loaded in."; lines beyond the 41st are dropped. A missing file
// leaves the list empty, silently.
void LoadIgnoreCrossCheck(Notices& notices, const FileSystem& fs,
                          IgnoreCrossCheckList& list);

}  // namespace zelk
