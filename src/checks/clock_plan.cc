/*
 * Splits the finding of contacts into steps that can run apart: a plan is made first, each log's
 * contacts are then found by reading the plan alone, kept by the log's place, and joined at the
 * end. The join gives nothing unless the logs match the plan and every place is filled.
 */
#include "checks/clock_plan.h"

#include "text/strings.h"

namespace zelk {

std::optional<ClockPlan> PlanClockContacts(std::vector<ClockLog> logs,
                                           std::vector<const LogIndex*> indexes,
                                           const CallTable& calls,
                                           const std::vector<uint32_t>& roots) {
  if (logs.size() > (size_t{1} << kClockLogBits)) return std::nullopt;
  ClockPlan plan;
  // The log of each call text (the first log of a call); a call without a
  // number is no call's root.
  std::vector<uint32_t> log_of_text(calls.Size(), kNoClockLog);
  for (uint32_t i = 0; i < logs.size(); ++i) {
    // Of logs with the same call text only the first is entered, so a later one's place stays
    // unfilled and the join gives nothing.
    plan.numbers.emplace(logs[i].call, i);
    const std::optional<uint32_t> number = calls.Find(UpperCase(logs[i].call));
    if (number && log_of_text[*number] == kNoClockLog) log_of_text[*number] = i;
  }
  plan.log_of_call.resize(roots.size());
  // Each root must be below calls.Size(), as it is used as an index unchecked.
  for (size_t n = 0; n < roots.size(); ++n) plan.log_of_call[n] = log_of_text[roots[n]];
  plan.logs = std::move(logs);
  plan.indexes = std::move(indexes);
  return plan;
}

std::optional<PlannedContacts> ContactsOfPlannedLog(const ClockPlan& plan,
                                                    std::string_view call) {
  const auto number = plan.numbers.find(std::string(call));
  if (number == plan.numbers.end()) return std::nullopt;
  const uint32_t i = number->second;
  const std::vector<QSORecord>& records = plan.logs[i].log->records;
  // Room for one contact per record, the most LogContacts writes; the unused tail is cut off
  // below.
  PlannedContacts made{i, std::vector<Contact>(records.size())};
  Contact* const first = made.contacts.data();
  made.contacts.resize(
      size_t(LogContacts(i, records, plan.indexes[i]->calls, plan.log_of_call, first) - first));
  return made;
}

void MadeClockContacts::Keep(PlannedContacts made) {
  // Places passed over stay unset, which is not the same as a log with no contacts.
  if (made.log >= by_log.size()) by_log.resize(made.log + 1);
  by_log[made.log] = std::move(made.contacts);
}

std::optional<ClockContacts> JoinPlannedContacts(const ClockPlan& plan,
                                                 MadeClockContacts& made,
                                                 const std::vector<ClockLog>& logs) {
  if (logs.size() != plan.logs.size() || made.by_log.size() != logs.size())
    return std::nullopt;
  std::vector<std::vector<Contact>> by_log(logs.size());
  for (size_t i = 0; i < logs.size(); ++i) {
    // Records are compared by pointer, so an equal copy does not match.
    if (logs[i].call != plan.logs[i].call || logs[i].log != plan.logs[i].log ||
        !made.by_log[i])
      return std::nullopt;
    // Moved out, so `made` serves for one join only.
    by_log[i] = std::move(*made.by_log[i]);
  }
  return JoinClockContacts(by_log);
}

}  // namespace zelk
