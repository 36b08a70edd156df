#include "checks/clock_estimate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <tuple>
#include <unordered_map>

#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// One timed QSO of log `own` with the station of log `other`.
struct Contact {
  uint32_t own, other;
  uint8_t band, mode;
  int16_t minute;
  auto Key() const { return std::tie(own, other, band, mode, minute); }
};

// Every timed QSO whose worked station sent a log, sorted by own log, other
// log, band, mode and minute.
std::vector<Contact> Contacts(const std::vector<ClockLog>& logs) {
  std::unordered_map<std::string, uint32_t> log_of;  // upper-cased call
  for (uint32_t i = 0; i < logs.size(); ++i) log_of.emplace(UpperCase(logs[i].call), i);
  std::vector<Contact> contacts;
  for (uint32_t i = 0; i < logs.size(); ++i) {
    for (const QSORecord& q : logs[i].log->records) {
      if (q.minute < 0) continue;
      auto other = log_of.find(RootCall(q.call));
      if (other == log_of.end()) continue;
      contacts.push_back({i, other->second, uint8_t(q.band), uint8_t(q.mode), q.minute});
    }
  }
  std::sort(contacts.begin(), contacts.end(),
            [](const Contact& a, const Contact& b) { return a.Key() < b.Key(); });
  return contacts;
}

bool SameGroup(const Contact& a, const Contact& b) {
  return a.own == b.own && a.other == b.other && a.band == b.band && a.mode == b.mode;
}

// The difference of a QSO to the nearest of the other log's QSOs with this
// log's station on its band and mode (`partner`, by minute); true when near
// enough. The other log's QSOs were filed under the log whose call is the
// root call they logged, so this matches by the own log's root call.
bool Difference(const Contact& c, std::span<const Contact> partner, int& difference) {
  auto after = std::find_if(partner.begin(), partner.end(),
                            [&c](const Contact& p) { return p.minute >= c.minute; });
  int best = INT32_MAX;
  if (after != partner.end()) best = c.minute - after->minute;
  if (after != partner.begin()) {
    const int before = c.minute - std::prev(after)->minute;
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
  const std::span<const Contact> all(contacts);
  auto less = [](const Contact& a, const Contact& b) { return a.Key() < b.Key(); };
  std::vector<std::vector<int>> differences(logs.size());
  for (size_t from = 0, to; from < contacts.size(); from = to) {
    const Contact& c = contacts[from];
    for (to = from + 1; to < contacts.size() && SameGroup(contacts[to], c); ++to) {}
    const Contact first{c.other, c.own, c.band, c.mode, INT16_MIN};
    auto begin = std::lower_bound(all.begin(), all.end(), first, less);
    auto end = begin;
    while (end != all.end() && SameGroup(*end, first)) ++end;
    // Only the group's first QSO: the later ones are dupes.
    int difference = 0;
    if (Difference(c, {begin, end}, difference)) differences[c.own].push_back(difference);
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
