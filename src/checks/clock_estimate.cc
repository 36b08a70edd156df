#include "checks/clock_estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_map>

#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// One timed QSO of a log with the station of another log, as one number
// that sorts by own log, other log, band and mode, then minute.
using Contact = uint64_t;
constexpr int kLogBits = 20;  // more logs than any contest has

Contact GroupOf(uint64_t own, uint64_t other, uint64_t band, uint64_t mode) {
  return (own << 44) | (other << 24) | (band << 19) | (mode << 16);
}
uint32_t Own(Contact c) { return uint32_t(c >> 44); }
uint32_t Other(Contact c) { return uint32_t(c >> 24) & ((1u << kLogBits) - 1); }
Contact Group(Contact c) { return c & ~Contact{0xFFFF}; }
int Minute(Contact c) { return int(c & 0xFFFF); }
// The contact filed under the other log: in a sorted list of these, the
// group of the own log, the other log, band and mode holds the other log's
// QSOs with the own station on that band and mode.
Contact Swapped(Contact c) {
  return GroupOf(Other(c), Own(c), (c >> 19) & 0x1F, (c >> 16) & 0x7) | (c & 0xFFFF);
}

// A call of at most 12 characters as two numbers, for a quick hash.
struct CallKey {
  uint64_t head = 0, tail = 0;  // characters 1-8, and 9-12 with the length
  explicit CallKey(std::string_view call) {
    std::memcpy(&head, call.data(), std::min<size_t>(call.size(), 8));
    if (call.size() > 8) std::memcpy(&tail, call.data() + 8, std::min<size_t>(call.size() - 8, 4));
    tail |= uint64_t(call.size()) << 32;
  }
  bool operator==(const CallKey&) const = default;
};
struct CallKeyHash {
  size_t operator()(const CallKey& k) const {
    return size_t((k.head * 0x9E3779B97F4A7C15ull) ^ (k.tail * 0xC2B2AE3D27D4EB4Full));
  }
};

// Every timed QSO whose worked station sent a log, sorted.
std::vector<Contact> Contacts(const std::vector<ClockLog>& logs) {
  std::unordered_map<std::string, uint32_t> log_of;  // upper-cased call
  for (uint32_t i = 0; i < logs.size(); ++i) log_of.emplace(UpperCase(logs[i].call), i);
  // The log of each call as logged, found once: many logs work each station.
  constexpr uint32_t kNoLog = UINT32_MAX;
  std::unordered_map<CallKey, uint32_t, CallKeyHash> log_of_call;
  std::vector<Contact> contacts;
  for (uint32_t i = 0; i < logs.size() && i < (1u << kLogBits); ++i) {
    for (const QSORecord& q : logs[i].log->records) {
      if (q.minute < 0) continue;
      auto [at, fresh] = log_of_call.try_emplace(CallKey(q.call), kNoLog);
      if (fresh) {
        auto other = log_of.find(RootCall(q.call));
        if (other != log_of.end() && other->second < (1u << kLogBits)) at->second = other->second;
      }
      if (at->second == kNoLog) continue;
      contacts.push_back(GroupOf(i, at->second, uint8_t(q.band) & 0x1F, uint8_t(q.mode) & 0x7) |
                         uint16_t(q.minute));
    }
  }
  std::sort(contacts.begin(), contacts.end());
  return contacts;
}

// The difference of a QSO to the nearest of the other log's QSOs with this
// log's station on its band and mode (`partner`, by minute); true when near
// enough. The other log's QSOs were filed under the log whose call is the
// root call they logged, so this matches by the own log's root call.
bool Difference(Contact c, std::span<const Contact> partner, int& difference) {
  auto after = std::find_if(partner.begin(), partner.end(),
                            [c](Contact p) { return Minute(p) >= Minute(c); });
  int best = INT32_MAX;
  if (after != partner.end()) best = Minute(c) - Minute(*after);
  if (after != partner.begin()) {
    const int before = Minute(c) - Minute(*std::prev(after));
    if (std::abs(before) <= std::abs(best)) best = before;  // the earlier of two
  }
  difference = best;
  return std::abs(best) <= kClockSearchMinutes;
}

}  // namespace

double Quantile(const std::vector<int>& sorted, double p) {
  if (sorted.empty()) return 0;
  const double h = (double(sorted.size()) - 1) * p;
  const size_t low = size_t(std::floor(h));
  const size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (h - double(low)) * (sorted[high] - sorted[low]);
}

std::vector<ClockEstimate> EstimateClocks(const std::vector<ClockLog>& logs) {
  const std::vector<Contact> contacts = Contacts(logs);
  std::vector<Contact> partners(contacts.size());
  std::transform(contacts.begin(), contacts.end(), partners.begin(), Swapped);
  std::sort(partners.begin(), partners.end());
  // Both lists in one order: each group meets its partners in one pass.
  std::vector<std::vector<int>> differences(logs.size());
  size_t begin = 0, end = 0;
  for (size_t from = 0, to; from < contacts.size(); from = to) {
    const Contact c = contacts[from];
    for (to = from + 1; to < contacts.size() && Group(contacts[to]) == Group(c); ++to) {}
    for (begin = end; begin < partners.size() && Group(partners[begin]) < Group(c); ++begin) {}
    for (end = begin; end < partners.size() && Group(partners[end]) == Group(c); ++end) {}
    // Only the group's first QSO: the later ones are dupes.
    int difference = 0;
    const std::span<const Contact> partner(partners.data() + begin, end - begin);
    if (Difference(c, partner, difference)) differences[Own(c)].push_back(difference);
  }
  std::vector<ClockEstimate> estimates;
  for (size_t i = 0; i < logs.size(); ++i) {
    std::vector<int>& d = differences[i];
    std::sort(d.begin(), d.end());
    ClockEstimate e{logs[i].call, int(d.size()), Quantile(d, 0.5),
                    Quantile(d, 0.75) - Quantile(d, 0.25), false};
    e.flagged = e.matched >= kClockFlagMatches && std::abs(e.median) >= kClockFlagMinutes;
    estimates.push_back(std::move(e));
  }
  return estimates;
}

}  // namespace zelk
