#include "checks/clock_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "checks/clock_contacts.h"
#include "checks/search_windows.h"
#include "platform/ordered_work.h"
#include "text/strings.h"

namespace zelk {
namespace {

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
  return std::abs(best) <= kClockMatchWindow;
}

// Differences of at most kClockMatchWindow either way, counted by value;
// in order, they are the sorted differences.
class DifferenceCounts {
 public:
  void Add(int difference) {
    ++counts_[size_t(difference + kClockMatchWindow)];
    ++total_;
  }
  std::vector<int> Sorted() const {
    std::vector<int> sorted;
    sorted.reserve(total_);
    for (size_t at = 0; at < counts_.size(); ++at)
      sorted.insert(sorted.end(), counts_[at], int(at) - kClockMatchWindow);
    return sorted;
  }

 private:
  std::array<uint32_t, 2 * kClockMatchWindow + 1> counts_{};
  size_t total_ = 0;
};

// The estimate of log `i`: its QSOs and their partners, both in one order,
// so that each group meets its partners in one pass.
ClockEstimate EstimateOf(const ClockContacts& found, size_t i, const std::string& call) {
  DifferenceCounts differences;
  if (i + 1 < found.own_start.size()) {
    const std::span<const Contact> contacts(found.own.data() + found.own_start[i],
                                            found.own_start[i + 1] - found.own_start[i]);
    const std::span<const Contact> partners(found.partners.data() + found.partner_start[i],
                                            found.partner_start[i + 1] - found.partner_start[i]);
    size_t begin = 0, end = 0;
    for (size_t from = 0, to; from < contacts.size(); from = to) {
      const Contact c = contacts[from];
      for (to = from + 1; to < contacts.size() && Group(contacts[to]) == Group(c); ++to) {}
      for (begin = end; begin < partners.size() && Group(partners[begin]) < Group(c); ++begin) {}
      for (end = begin; end < partners.size() && Group(partners[end]) == Group(c); ++end) {}
      // Only the group's first QSO: the later ones are dupes.
      int difference = 0;
      if (Difference(c, partners.subspan(begin, end - begin), difference))
        differences.Add(difference);
    }
  }
  const std::vector<int> d = differences.Sorted();
  ClockEstimate e{call, int(d.size()), Quantile(d, 0.5), Quantile(d, 0.75) - Quantile(d, 0.25),
                  false};
  e.flagged = e.matched >= kClockFlagMatches && std::abs(e.median) >= kClockFlagMinutes;
  return e;
}

}  // namespace

double Quantile(const std::vector<int>& sorted, double p) {
  if (sorted.empty()) return 0;
  const double h = (double(sorted.size()) - 1) * p;
  const size_t low = size_t(std::floor(h));
  const size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (h - double(low)) * (sorted[high] - sorted[low]);
}

std::vector<ClockEstimate> EstimateClocks(const std::vector<ClockLog>& logs,
                                          LogIndexCache& indexes, int threads) {
  return EstimateClocks(FindClockContacts(logs, indexes, threads), logs, threads);
}

std::vector<ClockEstimate> EstimateClocks(const ClockContacts& found,
                                          const std::vector<ClockLog>& logs, int threads) {
  std::vector<ClockEstimate> estimates;
  estimates.reserve(logs.size());
  RunInOrder<std::vector<ClockEstimate>>(
      threads, (logs.size() + kClockLogsPerRun - 1) / kClockLogsPerRun,
      [&](size_t run) {
        std::vector<ClockEstimate> made;
        for (size_t i = run * kClockLogsPerRun;
             i < std::min(logs.size(), (run + 1) * kClockLogsPerRun); ++i)
          made.push_back(EstimateOf(found, i, logs[i].call));
        return made;
      },
      [&estimates](size_t, std::vector<ClockEstimate>& made) {
        for (ClockEstimate& e : made) estimates.push_back(std::move(e));
        return true;
      });
  return estimates;
}

void PutInClockOrder(std::vector<ClockLog>& logs) {
  // Each call upper-cased once, not in every comparison.
  std::vector<std::pair<std::string, ClockLog>> by_call;
  by_call.reserve(logs.size());
  for (ClockLog& log : logs) by_call.push_back({UpperCase(log.call), std::move(log)});
  std::stable_sort(by_call.begin(), by_call.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  logs.clear();
  for (auto& [upper, log] : by_call) logs.push_back(std::move(log));
}

}  // namespace zelk
