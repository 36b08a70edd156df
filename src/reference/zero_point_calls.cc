/*
 * Loading reduces each line to a root call and stores it in a vector, for order and count, and in
 * a set, which IsZeroPointCall searches.
 */
#include "reference/zero_point_calls.h"

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

void LoadZeroPointCalls(Notices& notices, const FileSystem& fs, ZeroPointList& list) {
  list = ZeroPointList{};
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kZeroPointFile, lines)) return;
  for (const std::string& line : lines) {
    const std::string root = RootCall(FirstWord(Cut(line, kShortText)));
    if (root.empty()) continue;
    // Tested after blank lines are skipped and before adding, so exactly 3000 calls still load.
    if (list.calls.size() >= ZeroPointList::kCapacity) {
      notices.Error("Too many calls in ZEROPT.DAT");
      throw ProgramExit{kExitStopped};
    }
    list.calls.emplace_back(Cut(root, ZeroPointList::kCallLength));
    list.members.insert(list.calls.back());
  }
  notices.Line("There were " + std::to_string(list.calls.size()) +
               " zero point calls loaded in.");
}

bool IsZeroPointCall(const ZeroPointList& list, std::string_view call) {
  // Both sides go through RootCall, so W1AW/P finds the entry W1AW.
  return list.members.find(RootCall(CutCall(call))) != list.members.end();
}

}  // namespace zelk
