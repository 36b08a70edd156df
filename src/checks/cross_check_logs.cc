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

// The load of an entry of `current` (of no log for kMissing).
CrossCheckLogs::Load LoadOf(const std::shared_ptr<const BinaryLog>& entry) {
  if (!entry) return {&entry, nullptr, {}};
  return {&entry, entry.get(), entry->records};
}

// Notes the entry of `current` found for the call numbered `number`
// (kMissing for one of `missing`).
void Note(CrossCheckLogs& logs, uint32_t number, const std::string& key,
          const std::shared_ptr<const BinaryLog>& entry) {
  if (number == kNoCallNumber) return;
  if (logs.current_by_number.size() <= number) logs.current_by_number.resize(number + 1);
  logs.current_by_number[number] = LoadOf(entry);
  logs.numbers_of[key].push_back(number);
}

// Forgets the numbers noted for `key` (every key when null).
void ForgetNumbers(CrossCheckLogs& logs, const std::string* key) {
  auto forget = [&logs](const std::vector<uint32_t>& numbers) {
    for (uint32_t n : numbers) logs.current_by_number[n] = {};
  };
  if (!key) {
    for (const auto& [_, numbers] : logs.numbers_of) forget(numbers);
    logs.numbers_of.clear();
  } else if (auto it = logs.numbers_of.find(*key); it != logs.numbers_of.end()) {
    forget(it->second);
    logs.numbers_of.erase(it);
  }
}

// The load of the log of `call` when it is current, as
// LoadLogIntoTargetArray would find it; no log when it is missing or out of
// date.
CrossCheckLogs::Load CurrentLog(Program& p, CrossCheckLogs& logs, std::string_view call,
                                uint32_t number) {
  if (number < logs.current_by_number.size() && logs.current_by_number[number].owner)
    return logs.current_by_number[number];
  const std::string key = UpperCase(call);
  if (auto it = logs.current.find(key); it != logs.current.end()) {
    Note(logs, number, key, it->second);
    return LoadOf(it->second);
  }
  if (logs.missing.contains(key)) {
    Note(logs, number, key, kMissing);
    return {};
  }
  bool missing = false;
  std::shared_ptr<const BinaryLog> log = CurrentTargetLog(p, call, &missing);
  if (!log) {
    // Missing, as the look just made found it, or older than its Cabrillo
    // log (asked again, and said again, each time).
    if (missing) {
      logs.missing.insert(key);
      Note(logs, number, key, kMissing);
    }
    return {};
  }
  const std::shared_ptr<const BinaryLog>& entry = logs.current.emplace(key, log).first->second;
  Note(logs, number, key, entry);
  return LoadOf(entry);
}

// The loads' logs held by `kept`, before entries of `current` go.
void KeepLoads(CrossCheckLogs& logs) {
  for (CrossCheckLogs::Load& load : logs.loads) {
    logs.kept.push_back(*load.owner);
    load.owner = &logs.kept.back();
  }
}

}  // namespace

bool LoadOtherLog(Program& p, CrossCheckLogs& logs, std::string_view call, uint32_t number) {
  const CrossCheckLogs::Load load = CurrentLog(p, logs, CutCall(call), number);
  if (!load.log) return false;
  // A load covers every earlier one that held no more records.
  while (!logs.loads.empty() && logs.loads.back().records.size() <= load.records.size())
    logs.loads.pop_back();
  logs.loads.push_back(load);
  return !load.records.empty();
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
  return logs.loads.back().records;
}

const LogIndex& LastLoadedIndex(Program& p, const CrossCheckLogs& logs) {
  return p.lists.indexes.Get(*logs.loads.back().owner);
}

void SettleTargetList(Program& p, CrossCheckLogs& logs) {
  std::vector<std::shared_ptr<const BinaryLog>> loads;
  for (const CrossCheckLogs::Load& load : logs.loads) loads.push_back(*load.owner);
  FillTargetListAsLoaded(p.lists, loads);
  logs.loads.clear();
  logs.kept.clear();
}

}  // namespace zelk
