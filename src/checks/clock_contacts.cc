#include "checks/clock_contacts.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr uint32_t kNoLog = UINT32_MAX;

// A call of at most 12 characters as two numbers.
struct CallKey {
  uint64_t head = 0, tail = 0;  // characters 1-8, and 9-12 with the length
  CallKey() = default;
  explicit CallKey(std::string_view call) {
    std::memcpy(&head, call.data(), std::min<size_t>(call.size(), 8));
    if (call.size() > 8) std::memcpy(&tail, call.data() + 8, std::min<size_t>(call.size() - 8, 4));
    tail |= uint64_t(call.size() + 1) << 32;  // never 0: 0 marks a free slot
  }
  bool operator==(const CallKey&) const = default;
  size_t Hash() const {
    return size_t((head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full)) >> 7;
  }
};

// The log that each call as logged names, found once per call: many logs
// work each station. Open addressing, so that the lookup of every QSO of
// the contest stays quick.
class CallLogTable {
 public:
  explicit CallLogTable(const std::vector<ClockLog>& logs) : slots_(1 << 16) {
    for (uint32_t i = 0; i < logs.size() && i < (1u << kClockLogBits); ++i)
      log_of_.emplace(UpperCase(logs[i].call), i);
  }
  uint32_t LogOf(std::string_view call) {
    const CallKey key(call);
    Slot& slot = Find(key);
    if (slot.key == key) return slot.log;
    const uint32_t log = LookUp(call);
    slot = {key, log};
    if (++used_ * 2 > slots_.size()) Grow();
    return log;
  }

 private:
  struct Slot {
    CallKey key;
    uint32_t log = kNoLog;
  };
  Slot& Find(const CallKey& key) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = key.Hash() & mask;; at = (at + 1) & mask)
      if (slots_[at].key == key || slots_[at].key.tail == 0) return slots_[at];
  }
  uint32_t LookUp(std::string_view call) const {
    auto found = log_of_.find(RootCall(call));
    return found == log_of_.end() ? kNoLog : found->second;
  }
  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.key.tail != 0) Find(s.key) = s;
  }
  std::unordered_map<std::string, uint32_t> log_of_;  // upper-cased call
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

Contact Swapped(Contact c) {
  return GroupOf(Other(c), Own(c), (c >> 19) & 0x1F, (c >> 16) & 0x7) | (c & 0xFFFF);
}

// The contacts filed under each other log: gathered by log, then sorted
// log by log (a few hundred each, rather than the contest at once).
std::vector<Contact> Partners(const std::vector<Contact>& own, size_t log_count) {
  std::vector<size_t> start(log_count + 1, 0);
  for (Contact c : own) ++start[Other(c) + 1];
  for (size_t i = 0; i < log_count; ++i) start[i + 1] += start[i];
  std::vector<Contact> partners(own.size());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  for (Contact c : own) partners[next[Other(c)]++] = Swapped(c);
  for (size_t i = 0; i < log_count; ++i)
    std::sort(partners.begin() + long(start[i]), partners.begin() + long(start[i + 1]));
  return partners;
}

}  // namespace

ClockContacts FindClockContacts(const std::vector<ClockLog>& logs) {
  CallLogTable log_of_call(logs);
  ClockContacts contacts;
  const uint32_t count = uint32_t(std::min<size_t>(logs.size(), 1u << kClockLogBits));
  for (uint32_t i = 0; i < count; ++i) {
    const size_t first = contacts.own.size();
    for (const QSORecord& q : logs[i].log->records) {
      if (q.minute < 0) continue;
      const uint32_t other = log_of_call.LogOf(q.call);
      if (other == kNoLog) continue;
      contacts.own.push_back(GroupOf(i, other, uint8_t(q.band) & 0x1F, uint8_t(q.mode) & 0x7) |
                             uint16_t(q.minute));
    }
    std::sort(contacts.own.begin() + long(first), contacts.own.end());
  }
  contacts.partners = Partners(contacts.own, count);
  return contacts;
}

}  // namespace zelk
