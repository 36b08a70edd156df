#include "checks/cross_check_logs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "logs/binary_log_cache.h"
#include "program.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

namespace {

// The binary log of `call` when it is current, as LoadLogIntoTargetArray
// would find it; null when it is missing or out of date.
std::shared_ptr<const BinaryLog> CurrentLog(Program& p, CrossCheckLogs& logs,
                                            std::string_view call) {
  const std::string key = UpperCase(call);
  if (auto it = logs.current.find(key); it != logs.current.end()) return it->second;
  if (logs.missing.contains(key)) return nullptr;
  const std::optional<CurrentLogFiles> files = FindCurrentBinaryLog(p, call);
  if (!files) {
    // Missing, or older than its Cabrillo log (asked again, and said again,
    // each time).
    if (!p.fs.Exists(BinaryLogName(call))) logs.missing.insert(key);
    return nullptr;
  }
  std::shared_ptr<const BinaryLog> log = p.lists.cache.Get(p.fs, call, *files);
  if (log->qso_count > kMaxRecords)
    FatalStop(p, std::string(call) + " has too many calls for target list!!");
  logs.current.emplace(key, log);
  return log;
}

}  // namespace

bool LoadOtherLog(Program& p, CrossCheckLogs& logs, std::string_view call) {
  std::shared_ptr<const BinaryLog> log = CurrentLog(p, logs, CutCall(call));
  if (!log) return false;
  // A load covers every earlier one that held no more records.
  while (!logs.loads.empty() &&
         logs.loads.back()->records.size() <= log->records.size())
    logs.loads.pop_back();
  logs.loads.push_back(log);
  return !log->records.empty();
}

void ForgetFreshness(CrossCheckLogs& logs) {
  logs.current.clear();
  logs.missing.clear();
}

void ForgetLogFreshness(CrossCheckLogs& logs, std::string_view call) {
  const std::string key = UpperCase(CutCall(call));
  logs.current.erase(key);
  logs.missing.erase(key);
}

std::span<const QSORecord> LastLoadedLog(const CrossCheckLogs& logs) {
  if (logs.loads.empty()) return {};
  return logs.loads.back()->records;
}

void SettleTargetList(Program& p, CrossCheckLogs& logs) {
  if (logs.loads.empty()) return;
  QSOLists& l = p.lists;
  // Newest first, each load fills what the newer ones left beyond their end.
  size_t filled = 0;
  for (auto it = logs.loads.rbegin(); it != logs.loads.rend(); ++it) {
    const std::vector<QSORecord>& records = (*it)->records;
    std::copy(records.begin() + ptrdiff_t(filled), records.end(),
              l.target_list.begin() + ptrdiff_t(filled));
    filled = records.size();
  }
  const BinaryLog& last = *logs.loads.back();
  l.target_list_count = int16_t(last.records.size());
  l.target_list_category = last.category;
  logs.loads.clear();
}

}  // namespace zelk
