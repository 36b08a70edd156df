#include "checks/target_search.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "program.h"

namespace zelk {
namespace {

// The most single steps tried before the search gives up.
constexpr int kMaxSingleSteps = 5;

// The range around the found spot: every entry within the window, plus the
// first one beyond it on each side, at least 11 entries when there are.
template <class Minutes>
AddressRange WidenAroundSpot(Screen* trace, const Minutes& m, int n, int spot,
                             int source_minute, int window) {
  int first = spot;
  if (trace) {
    trace->WriteLine("FirstAddress after finding times = " + std::to_string(first));
    trace->WriteLine("TargetListMinute (FirstAddress) = " + std::to_string(m(first)));
  }
  while (std::abs(m(first) - source_minute) <= window && first > 0) {
    --first;
    if (trace) trace->WriteLine("Dec (FirstAddress) - now equals = " + std::to_string(first));
  }
  int second = spot;
  while (std::abs(m(second) - source_minute) <= window && second < n - 1) ++second;

  if (second - first < 10) {
    if (trace) trace->WriteLine("Detected SecondAddress - FirstAddress < 10");
    first = std::max(first - 5, 0);
    second = std::min(second + 5, n - 1);
  }
  if (trace) trace->WriteLine("Done");
  return {first, second};
}

// The jump search over n entries, `m`(k) giving the minute of entry k.
template <class Minutes>
AddressRange JumpSearch(Screen* trace, const Minutes& m, int n, std::string_view call,
                        int source_minute, int window) {
  int test_address = n / 2;
  int jump = test_address / 2;
  int single_steps = 0;
  if (trace)
    trace->WriteLine(std::string(call) + " source minute = " + std::to_string(source_minute));
  for (;;) {
    if (jump < 1) return {0, n - 1};
    if (trace)
      trace->WriteLine("TestAddress = " + std::to_string(test_address) +
                       " TestAddressJumpSize = " + std::to_string(jump) + "  " +
                       std::to_string(m(test_address - 1)) + " " +
                       std::to_string(m(test_address + 1)));
    if (m(test_address - 1) <= source_minute && source_minute <= m(test_address + 1))
      return WidenAroundSpot(trace, m, n, test_address, source_minute, window);
    if (m(test_address) > source_minute) {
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
}

// The screen that a search in test mode writes its steps on, else none.
Screen* TraceOf(Program& p) { return p.settings.test_mode ? &p.console.screen() : nullptr; }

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
                                   int window) {
  return JumpSearch(nullptr, [minutes](int k) { return int(minutes[size_t(k)]); },
                    int(minutes.size()), {}, source_minute, window);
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
