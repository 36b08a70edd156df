/*
 * Puts off writing the TargetList: LoadOtherLog stacks cached logs, LastLoadedLog gives the newest
 * for searching, and SettleTargetList copies them out in one pass and empties the stack.
 */
#include "checks/cross_check_targets.h"

#include <algorithm>
#include <string>

#include "program.h"
#include "text/callsign.h"

namespace zelk {

bool LoadOtherLog(Program& p, PendingTargetList& pending, std::string_view call) {
  call = CutCall(call);
  if (!BinaryLogIsCurrent(p, call)) return false;
  std::shared_ptr<const BinaryLog> log = p.lists.cache.Get(p.fs, call);
  if (log->qso_count > kMaxRecords)
    FatalStop(p, std::string(call) + " has too many calls for target list!!");
  // A load covers every earlier one that held no more records.
  while (!pending.loads.empty() &&
         pending.loads.back()->records.size() <= log->records.size())
    pending.loads.pop_back();
  // An empty log is pushed as well, because it still sets the count and category, although the
  // caller gets false.
  pending.loads.push_back(log);
  return !log->records.empty();
}

std::span<const QSORecord> LastLoadedLog(const PendingTargetList& pending) {
  if (pending.loads.empty()) return {};
  return pending.loads.back()->records;
}

void SettleTargetList(Program& p, PendingTargetList& pending) {
  if (pending.loads.empty()) return;
  QSOLists& l = p.lists;
  // Newest first, each load fills what the newer ones left beyond their end.
  size_t filled = 0;
  // After loads of 50 and then 20 records, entries 0-19 come from the second and 20-49 from the
  // first. Sizes strictly grow along this walk, so `filled` stays within each log.
  for (auto it = pending.loads.rbegin(); it != pending.loads.rend(); ++it) {
    const std::vector<QSORecord>& records = (*it)->records;
    std::copy(records.begin() + ptrdiff_t(filled), records.end(),
              l.target_list.begin() + ptrdiff_t(filled));
    filled = records.size();
  }
  const BinaryLog& last = *pending.loads.back();
  l.target_list_count = int16_t(last.records.size());
  l.target_list_category = last.category;
  pending.loads.clear();
}

}  // namespace zelk
