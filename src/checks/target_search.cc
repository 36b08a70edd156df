#include "checks/target_search.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "checks/program.h"
#include "checks/search_windows.h"

namespace zelk {
namespace {

// A range of fewer than 11 entries widened by 5 on each side, as far as the
// list goes.
AddressRange AtLeastElevenEntries(int first, int second, int n) {
  if (second - first + 1 < kLeastRangeEntries) {
    first = std::max(first - kRangeWidening, 0);
    second = std::min(second + kRangeWidening, n - 1);
  }
  return {first, second};
}

// The first entry beyond the window from the spot in `direction` (-1 or +1),
// or -1 / n when there is none, for minutes in ascending order and the spot
// within the window: galloping out and halving back finds in a few looks
// what stepping entry by entry finds, however many entries the window holds.
template <class Minutes>
int FirstBeyond(const Minutes& m, int n, int spot, int source_minute, int window,
                int direction) {
  auto within = [&](int k) { return std::abs(m(k) - source_minute) <= window; };
  int inside = spot, beyond = direction < 0 ? -1 : n;
  for (int step = 1;; step *= 2) {
    const int k = inside + direction * step;
    if (direction < 0 ? k <= beyond : k >= beyond) break;
    if (!within(k)) {
      beyond = k;
      break;
    }
    inside = k;
  }
  while (std::abs(beyond - inside) > 1) {
    const int middle = inside + (beyond - inside) / 2;
    (within(middle) ? inside : beyond) = middle;
  }
  return beyond;
}

// The range around the found spot: every entry within the window, plus the
// first one beyond it on each side, at least 11 entries when there are.
// `ascending`: the minutes are in ascending order, so the range's ends can be
// found without stepping to them (never in test mode, which shows the steps).
template <class Minutes>
AddressRange WidenAroundSpot(Notices* trace, const Minutes& m, int n, int spot,
                             int source_minute, int window, bool ascending) {
  if (ascending && !trace && std::abs(m(spot) - source_minute) <= window) {
    const int below = FirstBeyond(m, n, spot, source_minute, window, -1);
    const int above = FirstBeyond(m, n, spot, source_minute, window, +1);
    return AtLeastElevenEntries(std::max(below, 0), std::min(above, n - 1), n);
  }
  int first = spot;
  if (trace) {
    trace->Line("FirstAddress after finding times = " + std::to_string(first));
    trace->Line("TargetListMinute (FirstAddress) = " + std::to_string(m(first)));
  }
  while (std::abs(m(first) - source_minute) <= window && first > 0) {
    --first;
    if (trace) trace->Line("Dec (FirstAddress) - now equals = " + std::to_string(first));
  }
  int second = spot;
  while (std::abs(m(second) - source_minute) <= window && second < n - 1) ++second;

  if (second - first + 1 < kLeastRangeEntries && trace)
    trace->Line("Detected SecondAddress - FirstAddress < " +
                std::to_string(kLeastRangeEntries - 1));
  const AddressRange range = AtLeastElevenEntries(first, second, n);
  if (trace) trace->Line("Done");
  return range;
}

// The jump search's next probe: `down` (the probe's minute is past the
// source minute) or up by the jump, kept within 1 to n - 2; then the jump
// halved, down to single steps, of which the search takes at most five.
void NextStep(bool down, int n, int& test_address, int& jump, int& single_steps) {
  if (down) {
    test_address = std::max(test_address - jump, 1);
  } else {
    test_address += jump;
    if (test_address >= n - 1) test_address = n - 2;
  }
  if (jump == 1) {
    if (++single_steps == kMaxSingleSteps) jump = 0;
  } else {
    jump = (jump + 1) / 2;  // halves round up: 5 -> 3, 3 -> 2, 2 -> 1
  }
}

// The jump search over n entries, `m`(k) giving the minute of entry k.
template <class Minutes>
AddressRange JumpSearch(Notices* trace, const Minutes& m, int n, std::string_view call,
                        int source_minute, int window, bool ascending = false) {
  int test_address = n / 2;
  int jump = test_address / 2;
  int single_steps = 0;
  if (trace)
    trace->Line(std::string(call) + " source minute = " + std::to_string(source_minute));
  for (;;) {
    if (jump < 1) return {0, n - 1};
    if (trace)
      trace->Line("TestAddress = " + std::to_string(test_address) +
                       " TestAddressJumpSize = " + std::to_string(jump) + "  " +
                       std::to_string(m(test_address - 1)) + " " +
                       std::to_string(m(test_address + 1)));
    if (m(test_address - 1) <= source_minute && source_minute <= m(test_address + 1))
      return WidenAroundSpot(trace, m, n, test_address, source_minute, window, ascending);
    NextStep(m(test_address) > source_minute, n, test_address, jump, single_steps);
  }
}

// The jump search's steps over minutes in ascending order, each comparison
// of the source minute with an entry's answered by where the entry lies:
// below the entries past the source minute, or at or above those before it.
AddressRange CountedJumpSearch(const MinuteCounts& counts, int n, int source_minute,
                               int window) {
  const int before = counts.Below(source_minute);      // entries below the minute
  const int up_to = counts.Below(source_minute + 1);   // entries at or below it
  int test_address = n / 2;
  int jump = test_address / 2;
  int single_steps = 0;
  for (;;) {
    if (jump < 1) return {0, n - 1};
    if (test_address - 1 < up_to && test_address + 1 >= before) break;
    NextStep(test_address >= up_to, n, test_address, jump, single_steps);
  }
  // The entries within the window are those from `low` up to `high` - 1.
  const int low = counts.Below(source_minute - window);
  const int high = counts.Below(source_minute + window + 1);
  if (test_address < low || test_address >= high)
    return AtLeastElevenEntries(test_address, test_address, n);
  return AtLeastElevenEntries(std::max(low - 1, 0), std::min(high, n - 1), n);
}

// Where a search in test mode tells its steps, else nowhere.
Notices* TraceOf(Program& p) { return p.settings.test_mode ? &p.notices : nullptr; }

}  // namespace

AddressRange DetermineAddressRange(Program& p, std::span<const QSORecord> list,
                                   std::string_view call, int source_minute,
                                   int window) {
  return JumpSearch(TraceOf(p), [list](int k) { return int(list[size_t(k)].minute); },
                    int(list.size()), call, source_minute, window);
}

AddressRange DetermineAddressRange(Program& p, std::span<const int16_t> minutes,
                                   std::string_view call, int source_minute,
                                   int window) {
  return JumpSearch(TraceOf(p), [minutes](int k) { return int(minutes[size_t(k)]); },
                    int(minutes.size()), call, source_minute, window);
}

AddressRange DetermineAddressRange(std::span<const int16_t> minutes, int source_minute,
                                   int window, bool ascending) {
  return JumpSearch(nullptr, [minutes](int k) { return int(minutes[size_t(k)]); },
                    int(minutes.size()), {}, source_minute, window, ascending);
}

AddressRange DetermineAddressRange(const MinuteCounts& counts, int n, int source_minute,
                                   int window) {
  return CountedJumpSearch(counts, n, source_minute, window);
}

AddressRange DetermineAddressRangeInTargetList(Program& p, std::string_view call,
                                               int source_minute, int window) {
  return DetermineAddressRange(p, LoadedTargetList(p), call, source_minute, window);
}

std::span<const QSORecord> LoadedTargetList(const Program& p) {
  const int count = std::max<int>(p.lists.target_list_count, 0);
  return {p.lists.target_list.data(), size_t(count)};
}

}  // namespace zelk
