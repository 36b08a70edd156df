// The unstable-call list (UNSTABLE.DAT): root calls of stations whose
// exchange was too unstable to judge, in order of addition, at most 30000
// (room for a contest of 10,000 logs).
// A set of the calls beside the list answers membership without a scan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"
#include "reference/text_index.h"

namespace zelk {

struct UnstableCallList {
  static constexpr size_t kCapacity = 30000;
  std::vector<std::string> calls;
  std::unordered_set<std::string, TextHash, std::equal_to<>> members;
  // One more at every change, a load included, so that what was found out
  // from the list can tell whether it still holds.
  uint64_t version = 0;
};

// Reads UNSTABLE.DAT afresh (a missing file leaves the list empty, silently):
// each line's first word, upper-cased, as its root call; lines beyond the
// capacity are dropped. Writes "There were N unstable calls loaded in.".
void LoadUnstableCalls(Notices& notices, const FileSystem& fs, UnstableCallList& list);

// Rewrites UNSTABLE.DAT, one call a line (an empty list empties the file);
// a file that cannot be created is left silently.
void SaveUnstableCalls(FileSystem& fs, const UnstableCallList& list);

// True when `call` is exactly one of the list's entries.
bool HoldsUnstableCall(const UnstableCallList& list, std::string_view call);

// Appends `call` as it is unless the list is full; false when full.
bool AppendUnstableCall(UnstableCallList& list, std::string_view call);

}  // namespace zelk
