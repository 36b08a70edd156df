// The dupe exceptions (DUPEXCPT.DAT): only the file's first line is read.
// The list is reported at start-up and consulted by no check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "reference/notices.h"

namespace zelk {

struct DupeException {
  std::string call;         // at most 12 characters
  std::string first_text;   // at most 6
  int8_t first_number = 0;
  std::string second_text;  // at most 6
  int8_t second_number = 0;
};

struct DupeExceptionList {
  static constexpr size_t kCapacity = 11;
  std::vector<DupeException> entries;
};

// Reads the first line of DUPEXCPT.DAT as five words: call, text, number,
// text, number (a word that is no number gives 0; a number is kept as its
// 8-bit field keeps it). Writes "There were N dupe exceptions loaded in.";
// a missing file leaves the list empty, silently.
void LoadDupeExceptions(Notices& notices, const FileSystem& fs, DupeExceptionList& list);

}  // namespace zelk
