#include "checks/clock_contacts.h"

#include <algorithm>
#include <array>

#include "platform/ordered_work.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr uint32_t kNotLookedUp = UINT32_MAX - 1;

// The log that each call as logged names (the log of its root call), by the
// call numbers of the logs' indexes: many logs work each station, so each
// call is looked up once, and the lookup of every QSO of the contest is a
// look into an array.
class CallLogTable {
 public:
  CallLogTable(const std::vector<ClockLog>& logs, uint32_t count, CallTable& calls)
      : calls_(calls) {
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t number = calls.Number(UpperCase(logs[i].call));
      if (number >= log_of_text_.size()) log_of_text_.resize(number + 1, kNoClockLog);
      if (log_of_text_[number] == kNoClockLog) log_of_text_[number] = i;  // the first log of a call
    }
  }
  // Looks the call up, once.
  void Learn(uint32_t call) {
    if (call >= log_of_call_.size()) log_of_call_.resize(calls_.Size(), kNotLookedUp);
    uint32_t& log = log_of_call_[call];
    if (log == kNotLookedUp) {
      const uint32_t root = calls_.RootNumber(call);
      log = root < log_of_text_.size() ? log_of_text_[root] : kNoClockLog;
    }
  }
  // By call number, for the calls learnt (any thread).
  const std::vector<uint32_t>& LogOfCall() const { return log_of_call_; }

 private:
  CallTable& calls_;
  std::vector<uint32_t> log_of_text_;  // by call number: the log of that call
  std::vector<uint32_t> log_of_call_;  // by call number: the log of its root call
};

Contact Swapped(Contact c) {
  return GroupOf(Other(c), Own(c), (c >> 19) & 0x1F, (c >> 16) & 0x7) | (c & 0xFFFF);
}

// The contacts filed under each other log. `own` is sorted, so what one log
// gets comes in order of the logs that worked it, and from each of them in
// order of band, mode and minute: sorted as it is filed.
void FilePartners(ClockContacts& contacts, size_t log_count) {
  std::vector<size_t>& start = contacts.partner_start;
  start.assign(log_count + 1, 0);
  for (Contact c : contacts.own) ++start[Other(c) + 1];
  for (size_t i = 0; i < log_count; ++i) start[i + 1] += start[i];
  contacts.partners.resize(contacts.own.size());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  for (Contact c : contacts.own) contacts.partners[next[Other(c)]++] = Swapped(c);
}

}  // namespace

void SortContacts(Contact* first, Contact* last) {
  const size_t n = size_t(last - first);
  if (n < 2) return;
  // A byte at a time from the lowest, each pass keeping the order of the
  // last: for a few hundred numbers several times faster than comparing
  // them. The bytes they all share (the own log's, mostly) need no pass.
  Contact differing = 0;
  for (const Contact* c = first; c != last; ++c) differing |= *c ^ *first;
  std::vector<Contact> scratch(n);
  Contact* from = first;
  Contact* to = scratch.data();
  for (int shift = 0; shift < 64; shift += 8) {
    if (((differing >> shift) & 0xFF) == 0) continue;
    std::array<size_t, 257> start{};
    for (size_t i = 0; i < n; ++i) ++start[((from[i] >> shift) & 0xFF) + 1];
    for (size_t b = 0; b < 256; ++b) start[b + 1] += start[b];
    for (size_t i = 0; i < n; ++i) to[start[(from[i] >> shift) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != first) std::copy(from, from + n, first);
}

Contact* LogContacts(uint32_t own, const std::vector<QSORecord>& records,
                     const std::vector<uint32_t>& calls, const std::vector<uint32_t>& log_of_call,
                     Contact* out) {
  Contact* at = out;
  for (size_t k = 0; k < records.size(); ++k) {
    const QSORecord& q = records[k];
    if (q.minute < 0) continue;
    const uint32_t other = log_of_call[calls[k]];
    if (other == kNoClockLog) continue;
    *at++ = GroupOf(own, other, uint8_t(q.band) & 0x1F, uint8_t(q.mode) & 0x7) |
            uint16_t(q.minute);
  }
  SortContacts(out, at);
  return at;
}

ClockContacts FindClockContacts(const std::vector<ClockLog>& logs, LogIndexCache& indexes,
                                int threads) {
  const uint32_t count = uint32_t(std::min<size_t>(logs.size(), 1u << kClockLogBits));
  CallLogTable log_of_call(logs, count, indexes.Calls());
  // The calls of every log looked up, and room for each log's QSOs, here;
  // the threads then read only.
  std::vector<const std::vector<uint32_t>*> calls(count);
  ClockContacts contacts;
  std::vector<size_t>& start = contacts.own_start;
  start.assign(count + 1, 0);
  for (uint32_t i = 0; i < count; ++i) {
    calls[i] = &indexes.Get(logs[i].log).calls;
    for (uint32_t call : *calls[i]) log_of_call.Learn(call);
    start[i + 1] = start[i] + logs[i].log->records.size();
  }
  contacts.own.resize(start[count]);
  // Each log's QSOs, sorted on their own (a few hundred each, rather than
  // the contest at once), at the start of its room; the runs of logs side
  // by side.
  std::vector<size_t> used(count);
  RunInOrder<bool>(
      threads, (count + kClockLogsPerRun - 1) / kClockLogsPerRun,
      [&](size_t run) {
        const size_t last = std::min<size_t>(count, (run + 1) * kClockLogsPerRun);
        for (size_t i = run * kClockLogsPerRun; i < last; ++i) {
          Contact* const first = contacts.own.data() + start[i];
          used[i] = size_t(LogContacts(uint32_t(i), logs[i].log->records, *calls[i],
                                       log_of_call.LogOfCall(), first) -
                           first);
        }
        return true;
      },
      [](size_t, bool) { return true; });
  // The rooms closed up.
  size_t end = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (end != start[i])
      std::copy_n(contacts.own.begin() + long(start[i]), used[i], contacts.own.begin() + long(end));
    start[i] = end;
    end += used[i];
  }
  start[count] = end;
  contacts.own.resize(end);
  FilePartners(contacts, count);
  return contacts;
}

ClockContacts JoinClockContacts(const std::vector<std::vector<Contact>>& by_log) {
  ClockContacts contacts;
  std::vector<size_t>& start = contacts.own_start;
  start.assign(by_log.size() + 1, 0);
  for (size_t i = 0; i < by_log.size(); ++i) start[i + 1] = start[i] + by_log[i].size();
  contacts.own.reserve(start.back());
  for (const std::vector<Contact>& log : by_log)
    contacts.own.insert(contacts.own.end(), log.begin(), log.end());
  FilePartners(contacts, by_log.size());
  return contacts;
}

}  // namespace zelk
