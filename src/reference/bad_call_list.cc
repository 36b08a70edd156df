/*
 * Loads, changes, searches and saves the pairs of bad and good calls. Loading and adding share
 * AddBadCallPair(), which stores a pair and then enters its position in the index. The index
 * refers to pairs by position, so no function here erases a single pair; removal only empties its
 * bad call.
 */
#include "reference/bad_call_list.h"

#include <algorithm>

#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kBadCallColumn = 14;  // the good call begins in column 15

void Index(BadCallList& list, uint32_t index) {
  const std::string& bad = list.pairs[index].bad_call;
  if (!bad.empty()) AddToIndex(list.by_bad_call, bad, index);
}

bool InList(const BadCallList& list, int index) {
  return index >= 0 && size_t(index) < list.pairs.size();
}

}  // namespace

bool LoadBadCalls(Notices& notices, const FileSystem& fs, BadCallList& list) {
  list = BadCallList{};
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kBadCallFile, lines)) {
    notices.Error("Unable to open file BADCALLS.DAT!!");
    return false;
  }
  for (const std::string& full : lines) {
    std::string line = UpperCase(Cut(full, kShortText));
    TrimLeft(line);
    if (line.empty()) continue;
    // Taken in a statement of its own: both calls come off the front of the same line, and the
    // order in which function arguments are evaluated is not fixed.
    const std::string bad = RemoveFirstWord(line);
    AddBadCallPair(list, bad, RemoveFirstWord(line));
    // Tested after the add, so a file whose 125000th pair is its last line also ends in the error.
    if (BadCallListFull(list)) {
      notices.Error("Filled up bad call array!!");
      return false;
    }
  }
  notices.Line("There were " + std::to_string(list.pairs.size()) +
               " bad calls loaded in from BADCALLS.DAT");
  return true;
}

void SaveBadCalls(FileSystem& fs, const BadCallList& list) {
  // Removed pairs count here: a list of nothing but removed ones passes, and the file is rewritten
  // without lines.
  if (list.pairs.empty()) return;
  auto file = OpenTextWrite(fs, kBadCallFile);
  if (!file) return;
  for (const BadCallPair& pair : list.pairs) {
    if (pair.bad_call.empty()) continue;
    std::string bad = pair.bad_call;
    bad.resize(std::max(bad.size(), kBadCallColumn), ' ');
    file->Line(bad + pair.good_call);
  }
  file->Close();
}

void AddBadCallPair(BadCallList& list, std::string_view bad_call,
                    std::string_view good_call) {
  if (BadCallListFull(list)) return;
  list.pairs.push_back({std::string(CutCall(bad_call)),
                        std::string(CutCall(good_call))});
  Index(list, uint32_t(list.pairs.size() - 1));
}

std::string GetBadCall(const BadCallList& list, int index) {
  return InList(list, index) ? list.pairs[size_t(index)].bad_call : std::string();
}

std::string GetGoodCall(const BadCallList& list, int index) {
  return InList(list, index) ? list.pairs[size_t(index)].good_call : std::string();
}

void SetBadCall(BadCallList& list, int index, std::string_view bad_call) {
  if (!InList(list, index)) return;
  // The old text is the key to take out, so this comes before the text is replaced.
  RemoveFromIndex(list.by_bad_call, list.pairs[size_t(index)].bad_call,
                  uint32_t(index));
  list.pairs[size_t(index)].bad_call = std::string(CutCall(bad_call));
  Index(list, uint32_t(index));
}

const std::vector<uint32_t>& PairsWithBadCall(const BadCallList& list,
                                              std::string_view bad_call) {
  return PositionsOf(list.by_bad_call, bad_call);
}

bool IsListedBadCall(const BadCallList& list, std::string_view call) {
  // Stored calls are cut to 12, so a longer call must be cut alike to match.
  return !PairsWithBadCall(list, CutCall(call)).empty();
}

}  // namespace zelk
