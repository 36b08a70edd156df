#include "logs/reverse_log.h"

#include <algorithm>
#include <vector>

#include "logs/binary_log.h"
#include "logs/log_context.h"
#include "logs/qso_list_loaders.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {

int CreateReverseLog(LogContext& p, std::string_view call, bool quiet) {
  const std::string x = RootCall(CutCall(call));
  if (!quiet) p.notices.ProgressFromStart("Creating backwards log for " + x);
  QSOLists& l = p.lists;
  l.target_list_count = 0;
  int found = 0;
  for (const std::string& file : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    // Names as the directory search of the original platform gives them:
    // upper-cased.
    const std::string name = CallOfFileName(file);
    if ((!name.empty() && name[0] == '#') || name == x) continue;
    if (!LoadLogIntoSearchArray(p, name) || l.search_list_count == 0) continue;
    if (!quiet) {
      p.notices.ClearProgress();
      p.notices.Progress("Looking through " + name);
    }
    for (int i = 0; i < l.search_list_count; ++i) {
      const QSORecord& entry = l.search_list[size_t(i)];
      if (RootCall(entry.call) != x) continue;
      SetTargetListEntry(p, found, entry);
      SetTargetListCall(p, found, name);
      ++found;
      break;
    }
  }
  if (!quiet)
    p.notices.LineFromStart(std::to_string(found) +
                            " calls found.  Sorting and saving results to .BRC file");
  WriteReverseLog(p, x, {l.target_list.begin(), l.target_list.begin() + found});
  l.target_list_count = 0;
  return found;
}

void WriteReverseLog(LogContext& p, std::string_view x, std::vector<QSORecord> records) {
  // A root call can be empty (a call of one or two characters) or hold what
  // no file name of the directory may (a separator, a pattern character);
  // nothing is written then.
  if (records.empty() || !CallNamesAFile(x)) return;
  std::stable_sort(records.begin(), records.end(),
                   [](const QSORecord& a, const QSORecord& b) { return a.minute < b.minute; });
  p.fs.WriteFile(ReverseLogName(x), EncodeBinaryLog(x, p.lists.target_list_category, records));
}

}  // namespace zelk
