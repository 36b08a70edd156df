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

// What `current_by_number` holds for a call whose binary log is missing.
const std::shared_ptr<const BinaryLog> kMissing;

// Notes the entry of `current` found for the call numbered `number`
// (kMissing for one of `missing`).
void Note(CrossCheckLogs& logs, uint32_t number, const std::string& key,
          const std::shared_ptr<const BinaryLog>& entry) {
  if (number == kNoCallNumber) return;
  if (logs.current_by_number.size() <= number) logs.current_by_number.resize(number + 1);
  logs.current_by_number[number] = &entry;
  logs.numbers_of[key].push_back(number);
}

// Forgets the numbers noted for `key` (every key when null).
void ForgetNumbers(CrossCheckLogs& logs, const std::string* key) {
  auto forget = [&logs](const std::vector<uint32_t>& numbers) {
    for (uint32_t n : numbers) logs.current_by_number[n] = nullptr;
  };
  if (!key) {
    for (const auto& [_, numbers] : logs.numbers_of) forget(numbers);
    logs.numbers_of.clear();
  } else if (auto it = logs.numbers_of.find(*key); it != logs.numbers_of.end()) {
    forget(it->second);
    logs.numbers_of.erase(it);
  }
}

// The entry of `current` for the log of `call` when it is current, as
// LoadLogIntoTargetArray would find it; null when it is missing or out of
// date.
const std::shared_ptr<const BinaryLog>* CurrentLog(Program& p, CrossCheckLogs& logs,
                                                   std::string_view call, uint32_t number) {
  if (number < logs.current_by_number.size() && logs.current_by_number[number])
    return logs.current_by_number[number] == &kMissing ? nullptr : logs.current_by_number[number];
  const std::string key = UpperCase(call);
  if (auto it = logs.current.find(key); it != logs.current.end()) {
    Note(logs, number, key, it->second);
    return &it->second;
  }
  if (logs.missing.contains(key)) {
    Note(logs, number, key, kMissing);
    return nullptr;
  }
  std::shared_ptr<const BinaryLog> log = CurrentTargetLog(p, call);
  if (!log) {
    // Missing, or older than its Cabrillo log (asked again, and said again,
    // each time).
    if (!p.fs.Exists(BinaryLogName(call))) {
      logs.missing.insert(key);
      Note(logs, number, key, kMissing);
    }
    return nullptr;
  }
  const std::shared_ptr<const BinaryLog>& entry = logs.current.emplace(key, log).first->second;
  Note(logs, number, key, entry);
  return &entry;
}

// The loads' logs held by `kept`, before entries of `current` go.
void KeepLoads(CrossCheckLogs& logs) {
  for (const std::shared_ptr<const BinaryLog>*& load : logs.loads) {
    logs.kept.push_back(*load);
    load = &logs.kept.back();
  }
}

}  // namespace

bool LoadOtherLog(Program& p, CrossCheckLogs& logs, std::string_view call, uint32_t number) {
  const std::shared_ptr<const BinaryLog>* log = CurrentLog(p, logs, CutCall(call), number);
  if (!log) return false;
  // A load covers every earlier one that held no more records.
  const size_t records = (*log)->records.size();
  while (!logs.loads.empty() && (*logs.loads.back())->records.size() <= records)
    logs.loads.pop_back();
  logs.loads.push_back(log);
  return records > 0;
}

void ForgetFreshness(CrossCheckLogs& logs) {
  ++logs.forgets;
  KeepLoads(logs);
  ForgetNumbers(logs, nullptr);
  logs.current.clear();
  logs.missing.clear();
}

void ForgetLogFreshness(CrossCheckLogs& logs, std::string_view call) {
  const std::string key = UpperCase(CutCall(call));
  KeepLoads(logs);
  ForgetNumbers(logs, &key);
  logs.current.erase(key);
  logs.missing.erase(key);
}

std::span<const QSORecord> LastLoadedLog(const CrossCheckLogs& logs) {
  if (logs.loads.empty()) return {};
  return (*logs.loads.back())->records;
}

const LogIndex& LastLoadedIndex(Program& p, const CrossCheckLogs& logs) {
  return p.lists.indexes.Get(*logs.loads.back());
}

void SettleTargetList(Program& p, CrossCheckLogs& logs) {
  std::vector<std::shared_ptr<const BinaryLog>> loads;
  for (const std::shared_ptr<const BinaryLog>* load : logs.loads) loads.push_back(*load);
  FillTargetListAsLoaded(p.lists, loads);
  logs.loads.clear();
  logs.kept.clear();
}

}  // namespace zelk
