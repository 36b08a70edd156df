// The zero-point calls (ZEROPT.DAT): root calls whose QSOs score no points,
// each kept to its first 8 characters, at most 3000.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"
#include "reference/text_index.h"

namespace zelk {

struct ZeroPointList {
  static constexpr size_t kCapacity = 3000;
  static constexpr size_t kCallLength = 8;
  std::vector<std::string> calls;
  std::unordered_set<std::string, TextHash, std::equal_to<>> members;
};

// Reads ZEROPT.DAT afresh: each line's first word as its root call (no case
// change), empty ones skipped. Writes "There were N zero point calls loaded
// in."; the 3001st call shows "Too many calls in ZEROPT.DAT" and stops the
// program. A missing file leaves the list empty, silently.
void LoadZeroPointCalls(Notices& notices, const FileSystem& fs, ZeroPointList& list);

// True when the root call of `call` is exactly one of the entries.
bool IsZeroPointCall(const ZeroPointList& list, std::string_view call);

}  // namespace zelk
