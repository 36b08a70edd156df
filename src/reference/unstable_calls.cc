/*
 * The list is held twice: a vector in order of addition, which is what gets saved, and a set for
 * lookups. Loading adds its calls through AppendUnstableCall too, which keeps both and the version
 * in step.
 */
#include "reference/unstable_calls.h"

#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

void LoadUnstableCalls(Notices& notices, const FileSystem& fs, UnstableCallList& list) {
  // The version outlives the reset; starting again at 0 could repeat a number that a holder of
  // older results still compares with. It rises even if the file is missing.
  const uint64_t version = list.version;
  list = UnstableCallList{};
  list.version = version + 1;
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kUnstableCallFile, lines)) return;
  for (const std::string& line : lines)
    AppendUnstableCall(list, RootCall(UpperCase(FirstWord(Cut(line, kShortText)))));
  notices.Line("There were " + std::to_string(list.calls.size()) +
               " unstable calls loaded in.");
}

void SaveUnstableCalls(FileSystem& fs, const UnstableCallList& list) {
  auto file = OpenTextWrite(fs, kUnstableCallFile);
  if (!file) return;
  for (const std::string& call : list.calls) file->Line(call);
  file->Close();
}

bool HoldsUnstableCall(const UnstableCallList& list, std::string_view call) {
  return list.members.find(call) != list.members.end();
}

bool AppendUnstableCall(UnstableCallList& list, std::string_view call) {
  if (list.calls.size() >= UnstableCallList::kCapacity) return false;
  list.calls.emplace_back(CutCall(call));
  // The cut text goes into the set, so both hold the same form; a repeated call stays twice in the
  // vector.
  list.members.insert(list.calls.back());
  ++list.version;
  return true;
}

}  // namespace zelk
