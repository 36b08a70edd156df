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

// Any entry of the band and mode whose root call is the own root, at any time.
bool HasRootMatch(std::span<const QSORecord> other, const QSORecord& qso,
                  std::string_view own_root) {
  for (const QSORecord& e : other)
    if (SameBandAndMode(e, qso) && RootCall(e.call) == own_root) return true;
  return false;
}

CrossCheckResult SearchSmallLog(Program& p, std::span<const QSORecord> other,
                                const QSORecord& qso, std::string_view own_root) {
  if (HasRootMatch(other, qso, own_root)) return CrossCheckResult::kFound;
  for (const QSORecord& e : other) {
    if (SameBandAndMode(e, qso) && Distance(e, qso) <= kSearchWindow &&
        CallsAreSimilar(e.call, own_root)) {
      AddBadCallAutomatically(p, e.call, own_root);
      return CrossCheckResult::kFound;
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
                                const QSORecord& qso, std::string_view own_root) {
  const AddressRange range =
      DetermineAddressRange(p, other, qso.call, qso.minute, kSearchWindow);
  if (p.settings.test_mode) ShowRange(p, other, qso, range);

  int similar_count = 0;
  const QSORecord* similar = nullptr;
  for (int k = range.first_address; k <= range.second_address; ++k) {
    const QSORecord& e = other[size_t(k)];
    if (!SameBandAndMode(e, qso)) continue;
    if (e.call == own_root) return CrossCheckResult::kFound;
    if (CallsAreSimilar(e.call, own_root)) {
      ++similar_count;
      similar = &e;
    }
  }
  if (similar_count == 1) {
    if (Distance(*similar, qso) <= kBustWindow)
      AddBadCallAutomatically(p, similar->call, own_root);
    return CrossCheckResult::kFound;
  }
  // None or several similar calls nearby: only the own call, at any time, counts.
  return HasRootMatch(other, qso, own_root) ? CrossCheckResult::kFound
                                            : CrossCheckResult::kNotInLog;
}

}  // namespace

CrossCheckResult FindQSOInLoadedLog(Program& p, std::span<const QSORecord> other,
                                    const QSORecord& qso, std::string_view own_root) {
  if (int(other.size()) < kSmallLog) return SearchSmallLog(p, other, qso, own_root);
  return SearchLargeLog(p, other, qso, own_root);
}

CrossCheckResult FindQSOInOtherLog(Program& p, const QSORecord& qso,
                                   std::string_view own_root) {
  if (!LoadLogIntoTargetArray(p, RootCall(qso.call))) return CrossCheckResult::kNotAvailable;
  return FindQSOInLoadedLog(p, LoadedTargetList(p), qso, own_root);
}

}  // namespace zelk
