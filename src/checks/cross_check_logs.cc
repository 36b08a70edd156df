#include "checks/cross_check_logs.h"

#include <algorithm>
#include <optional>
#include <string>

#include "checks/program.h"
#include "logs/binary_log_cache.h"
#include "logs/qso_list_loaders.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

namespace {

// The load of a known call's entry (of no log when it is missing).
CrossCheckLogs::Load LoadOf(const std::shared_ptr<const BinaryLog>& entry) {
  if (!entry) return {&entry, nullptr, {}};
  return {&entry, entry.get(), entry->records};
}

// Notes the entry `known` found for the call numbered `number`.
void Note(CrossCheckLogs& logs, uint32_t number, CrossCheckLogs::Known& known) {
  if (number == kNoCallNumber) return;
  if (logs.current_by_number.size() <= number) logs.current_by_number.resize(number + 1);
  logs.current_by_number[number] = LoadOf(known.log);
  known.numbers.push_back(number);
}

// Forgets the numbers noted for `known`.
void ForgetNumbers(CrossCheckLogs& logs, const CrossCheckLogs::Known& known) {
  for (uint32_t n : known.numbers) logs.current_by_number[n] = {};
}

// The load of the log of `call` when it is current, as
// LoadLogIntoTargetArray would find it; no log when it is missing or out of
// date.
CrossCheckLogs::Load CurrentLog(Program& p, CrossCheckLogs& logs, std::string_view call,
                                uint32_t number) {
  if (number < logs.current_by_number.size() && logs.current_by_number[number].owner)
    return logs.current_by_number[number];
  const std::string key = UpperCase(call);
  auto it = logs.known.find(key);
  if (it == logs.known.end()) {
    bool missing = false;
    std::shared_ptr<const BinaryLog> log = CurrentTargetLog(p, call, &missing);
    // Older than its Cabrillo log: asked again, and said again, each time.
    if (!log && !missing) return {};
    it = logs.known.emplace(key, CrossCheckLogs::Known{std::move(log), {}}).first;
  }
  Note(logs, number, it->second);
  return LoadOf(it->second.log);
}

// The loads' logs held by `kept`, before entries of `known` go.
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
  for (const auto& [_, known] : logs.known) ForgetNumbers(logs, known);
  logs.known.clear();
}

void ForgetLogFreshness(CrossCheckLogs& logs, std::string_view call) {
  const auto it = logs.known.find(UpperCase(CutCall(call)));
  if (it == logs.known.end()) return;
  KeepLoads(logs);
  ForgetNumbers(logs, it->second);
  logs.known.erase(it);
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
