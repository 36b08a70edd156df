/*
 * Collects the reverse logs of all stations in one pass: each log is loaded into the SearchList
 * and its first QSO with every root call is filed under that call. A later lookup picks out one
 * root call's records and hands them to WriteReverseLog, which sorts and encodes them. The lookup
 * leaves the index unchanged, so it can be repeated for many calls.
 */
#include "logs/reverse_log_index.h"

#include <unordered_set>

#include "logs/log_context.h"
#include "logs/qso_list_loaders.h"
#include "logs/reverse_log.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {

ReverseLogIndex BuildReverseLogIndex(LogContext& p) {
  ReverseLogIndex index;
  QSOLists& l = p.lists;
  std::unordered_set<std::string> worked;  // the root calls seen in this log
  for (const std::string& file : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    const std::string name = CallOfFileName(file);
    if (!name.empty() && name[0] == '#') continue;
    if (!LoadLogIntoSearchArray(p, name) || l.search_list_count == 0) continue;
    worked.clear();
    for (int i = 0; i < l.search_list_count; ++i) {
      QSORecord entry = l.search_list[size_t(i)];
      std::string root = RootCall(entry.call);
      // insert gives false for a root already met in this log, so K1ABC/P after K1ABC adds
      // nothing.
      if (!worked.insert(root).second) continue;
      entry.call.Set(name);
      index.first_qsos[std::move(root)].push_back(entry);
    }
  }
  return index;
}

int CreateReverseLogFromIndex(LogContext& p, const ReverseLogIndex& index,
                              std::string_view call) {
  const std::string x = RootCall(CutCall(call));
  std::vector<QSORecord> records;
  auto found = index.first_qsos.find(x);
  if (found != index.first_qsos.end()) {
    // X's own log is not searched for X.
    for (const QSORecord& r : found->second)
      if (r.call != x) records.push_back(r);
  }
  // Counted before the move, which gives the records away.
  const int count = int(records.size());
  WriteReverseLog(p, x, std::move(records));
  p.lists.target_list_count = 0;
  return count;
}

}  // namespace zelk
