#include "checks/cross_check_logs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "logs/binary_log_cache.h"
#include "logs/qso_list_loaders.h"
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
  std::shared_ptr<const BinaryLog> log = CurrentTargetLog(p, call);
  if (!log) {
    // Missing, or older than its Cabrillo log (asked again, and said again,
    // each time).
    if (!p.fs.Exists(BinaryLogName(call))) logs.missing.insert(key);
    return nullptr;
  }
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

const LogIndex& LastLoadedIndex(Program& p, const CrossCheckLogs& logs) {
  return p.lists.indexes.Get(logs.loads.back());
}

void SettleTargetList(Program& p, CrossCheckLogs& logs) {
  FillTargetListAsLoaded(p.lists, logs.loads);
  logs.loads.clear();
}

}  // namespace zelk
