#include "checks/qso_in_other_log.h"

#include <cstdlib>
#include <string>

#include "checks/bad_calls.h"
#include "checks/target_search.h"
#include "console/dialogue.h"
#include "program.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// Below this many entries the other log is searched whole.
constexpr int kSmallLog = 20;
// Minutes around the QSO's time that the search looks at.
constexpr int kSearchWindow = 10;
// A lone similar call at most this far off is taken as a bust of the own call.
constexpr int kBustWindow = 5;

bool SameBandAndMode(const QSORecord& entry, const QSORecord& qso) {
  return entry.band == qso.band && entry.mode == qso.mode;
}

int Distance(const QSORecord& entry, const QSORecord& qso) {
  return std::abs(int(entry.minute) - int(qso.minute));
}

// The first entry of the band and mode whose root call is the own root, at
// any time; null when there is none.
const QSORecord* FirstRootMatch(std::span<const QSORecord> other, const QSORecord& qso,
                                std::string_view own_root) {
  for (const QSORecord& e : other)
    if (SameBandAndMode(e, qso) && RootCall(e.call) == own_root) return &e;
  return nullptr;
}

// Found at `entry`, which the caller may want to know.
CrossCheckResult FoundAt(const QSORecord* entry, const QSORecord** found_at) {
  if (found_at) *found_at = entry;
  return CrossCheckResult::kFound;
}

CrossCheckResult SearchSmallLog(Program& p, std::span<const QSORecord> other,
                                const QSORecord& qso, std::string_view own_root,
                                const QSORecord** found_at) {
  if (const QSORecord* match = FirstRootMatch(other, qso, own_root))
    return FoundAt(match, found_at);
  for (const QSORecord& e : other) {
    if (SameBandAndMode(e, qso) && Distance(e, qso) <= kSearchWindow &&
        CallsAreSimilar(e.call, own_root)) {
      AddBadCallAutomatically(p, e.call, own_root);
      return FoundAt(&e, found_at);
    }
  }
  return CrossCheckResult::kNotInLog;
}

// Test mode: the range found, then a key; Escape ends the program.
void ShowRange(Program& p, std::span<const QSORecord> other, const QSORecord& qso,
               AddressRange range) {
  Screen& screen = p.console.screen();
  screen.WriteLine("Returned from DetermineAddressRangeInTargetList");
  screen.WriteLine(
      qso.call.str() + " FirstAddress = " + std::to_string(range.first_address) +
      " SecondAddress = " + std::to_string(range.second_address) +
      " FirstMinute = " + std::to_string(other[size_t(range.first_address)].minute) +
      " SecondMinute = " + std::to_string(other[size_t(range.second_address)].minute));
  screen.Flush();
  if (p.console.keyboard().ReadKey() == kEscape) FreeMemoryAndHalt(p);
}

CrossCheckResult SearchLargeLog(Program& p, std::span<const QSORecord> other,
                                const QSORecord& qso, std::string_view own_root,
                                const QSORecord** found_at) {
  const AddressRange range =
      DetermineAddressRange(p, other, qso.call, qso.minute, kSearchWindow);
  if (p.settings.test_mode) ShowRange(p, other, qso, range);

  int similar_count = 0;
  const QSORecord* similar = nullptr;
  for (int k = range.first_address; k <= range.second_address; ++k) {
    const QSORecord& e = other[size_t(k)];
    if (!SameBandAndMode(e, qso)) continue;
    if (e.call == own_root) return FoundAt(&e, found_at);
    if (CallsAreSimilar(e.call, own_root)) {
      ++similar_count;
      similar = &e;
    }
  }
  if (similar_count == 1) {
    if (Distance(*similar, qso) <= kBustWindow)
      AddBadCallAutomatically(p, similar->call, own_root);
    return FoundAt(similar, found_at);
  }
  // None or several similar calls nearby: only the own call, at any time, counts.
  if (const QSORecord* match = FirstRootMatch(other, qso, own_root))
    return FoundAt(match, found_at);
  return CrossCheckResult::kNotInLog;
}

}  // namespace

CrossCheckResult FindQSOInLoadedLog(Program& p, std::span<const QSORecord> other,
                                    const QSORecord& qso, std::string_view own_root,
                                    const QSORecord** found_at) {
  if (int(other.size()) < kSmallLog)
    return SearchSmallLog(p, other, qso, own_root, found_at);
  return SearchLargeLog(p, other, qso, own_root, found_at);
}

CrossCheckResult FindQSOInOtherLog(Program& p, const QSORecord& qso,
                                   std::string_view own_root, const QSORecord** found_at) {
  if (!LoadLogIntoTargetArray(p, RootCall(qso.call))) return CrossCheckResult::kNotAvailable;
  return FindQSOInLoadedLog(p, LoadedTargetList(p), qso, own_root, found_at);
}

}  // namespace zelk
