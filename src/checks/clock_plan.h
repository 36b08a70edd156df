// The clock estimate's contacts found while a batch of reports runs: the
// estimate reads only the logs, which the batch reads as it starts, so the
// logs' contacts are found on the batch's threads along with the work made
// ahead for the checks. At the end they are taken when the logs to estimate
// are the very logs planned; else the estimate finds its contacts itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "checks/clock_contacts.h"
#include "checks/clock_estimate.h"
#include "logs/call_table.h"
#include "logs/log_index.h"

namespace zelk {

struct ClockPlan {
  std::vector<ClockLog> logs;             // in the estimate's order (PutInClockOrder)
  std::vector<const LogIndex*> indexes;   // of each log
  std::unordered_map<std::string, uint32_t> numbers;  // each log's place, by its call
  std::vector<uint32_t> log_of_call;      // by call number: the log of its root call
};

// The plan of `logs` (in the estimate's order, with their indexes), by the
// call numbers of `calls` and `roots` (the root call's number of each call
// number), taken when every call of the logs' indexes had its number and its
// root's. Nothing for more logs than the contacts can number.
std::optional<ClockPlan> PlanClockContacts(std::vector<ClockLog> logs,
                                           std::vector<const LogIndex*> indexes,
                                           const CallTable& calls,
                                           const std::vector<uint32_t>& roots);

// A planned log's contacts (LogContacts), by its place in the plan.
struct PlannedContacts {
  uint32_t log = 0;
  std::vector<Contact> contacts;
};

// Any thread: the contacts of the planned log whose call is `call`, if any.
std::optional<PlannedContacts> ContactsOfPlannedLog(const ClockPlan& plan,
                                                    std::string_view call);

// What the batch has kept of them, by place in the plan.
struct MadeClockContacts {
  std::vector<std::optional<std::vector<Contact>>> by_log;
  void Keep(PlannedContacts made);
};

// All the contacts of `logs` from those made, when `logs` are the plan's
// very logs (the same calls and records, in the same order) and each log's
// were made; else nothing.
std::optional<ClockContacts> JoinPlannedContacts(const ClockPlan& plan,
                                                 MadeClockContacts& made,
                                                 const std::vector<ClockLog>& logs);

}  // namespace zelk
