#include "checks/qso_in_other_log.h"

#include <cstdlib>
#include <string>

#include "checks/bad_calls.h"
#include "checks/partner_bust.h"
#include "checks/program.h"
#include "checks/search_windows.h"
#include "checks/target_search.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// The other log as the search reads it: its records, and what is asked of
// entry k, answered from the records themselves.
struct RecordView {
  std::span<const QSORecord> records;
  std::string_view own_root;

  int Size() const { return int(records.size()); }
  int Minute(int k) const { return records[size_t(k)].minute; }
  std::string_view Call(int k) const { return records[size_t(k)].call.view(); }
  bool SameBandAndMode(int k, const QSORecord& qso) const {
    return records[size_t(k)].band == qso.band && records[size_t(k)].mode == qso.mode;
  }
  bool IsOwnCall(int k) const { return Call(k) == own_root; }
  bool IsSimilar(int k) const { return CallsAreSimilar(Call(k), own_root); }
  AddressRange Range(Program& p, const QSORecord& qso) const {
    return DetermineAddressRange(p, records, qso.call, qso.minute, kCrossCheckWindow);
  }
  // The first entry of the band and mode whose root call is the own root, at
  // any time; -1 when there is none.
  int FirstRootMatch(const QSORecord& qso) const {
    for (int k = 0; k < Size(); ++k)
      if (SameBandAndMode(k, qso) && RootCall(Call(k)) == own_root) return k;
    return -1;
  }
  // The first entry of the band and mode whose call is the own root, where
  // it is known without going through the entries; -1 here, where it is not.
  int FirstOwnCall(const QSORecord&) const { return -1; }
};

// The same answered from the log's compact index; `Calls` is the program's
// call table or, on the threads of a batch, the texts it held.
template <class Calls>
struct IndexView {
  const LogIndex& index;
  const Calls& calls;
  std::string_view own_root;
  uint32_t own_root_number;
  SimilarCalls& similar;

  int Size() const { return int(index.minutes.size()); }
  int Minute(int k) const { return index.minutes[size_t(k)]; }
  bool SameBandAndMode(int k, const QSORecord& qso) const {
    return index.band_modes[size_t(k)] == BandModeOf(qso.band, qso.mode);
  }
  bool IsOwnCall(int k) const { return index.calls[size_t(k)] == own_root_number; }
  bool IsSimilar(int k) const { return similar.Similar(calls, index.calls[size_t(k)]); }
  AddressRange Range(Program& p, const QSORecord& qso) const {
    return DetermineAddressRange(p, std::span<const int16_t>(index.minutes), qso.call,
                                 qso.minute, kCrossCheckWindow);
  }
  AddressRange Range(const QSORecord& qso) const {
    if (!index.minute_counts.below.empty())
      return DetermineAddressRange(index.minute_counts, Size(), qso.minute, kCrossCheckWindow);
    return DetermineAddressRange(std::span<const int16_t>(index.minutes), qso.minute,
                                 kCrossCheckWindow, index.minutes_ascending);
  }
  int FirstRootMatch(const QSORecord& qso) const {
    return FirstWithRootOn(index, own_root_number, BandModeOf(qso.band, qso.mode));
  }
  int FirstOwnCall(const QSORecord& qso) const {
    return FirstWithCallOn(index, own_root_number, BandModeOf(qso.band, qso.mode));
  }
};

template <class View>
int Distance(const View& other, int k, const QSORecord& qso) {
  return std::abs(other.Minute(k) - int(qso.minute));
}

SearchOutcome FoundAt(int k, int bust = -1) {
  return {CrossCheckResult::kFound, k, bust};
}

SearchOutcome OwnCallAt(int k) {
  SearchOutcome outcome = FoundAt(k);
  outcome.own_call = true;
  return outcome;
}

template <class View>
SearchOutcome SearchSmallLog(const View& other, const QSORecord& qso) {
  if (const int match = other.FirstRootMatch(qso); match >= 0) return FoundAt(match);
  for (int k = 0; k < other.Size(); ++k) {
    if (other.SameBandAndMode(k, qso) && Distance(other, k, qso) <= kCrossCheckWindow &&
        other.IsSimilar(k))
      return FoundAt(k, k);
  }
  return {};
}

// Test mode: the range found, then a key; Escape ends the program.
template <class View>
void ShowRange(Program& p, const View& other, const QSORecord& qso, AddressRange range) {
  p.notices.Line("Returned from DetermineAddressRangeInTargetList");
  p.notices.Line(qso.call.str() + " FirstAddress = " + std::to_string(range.first_address) +
                   " SecondAddress = " + std::to_string(range.second_address) +
                   " FirstMinute = " + std::to_string(other.Minute(range.first_address)) +
                   " SecondMinute = " + std::to_string(other.Minute(range.second_address)));
  if (p.notices.WaitForKey() == KeyWait::kEscape) FreeMemoryAndHalt(p);
}

template <class View>
SearchOutcome SearchLargeLog(const View& other, const QSORecord& qso, AddressRange range) {
  // The first own call of the band and mode in the range decides whatever
  // similar calls come before it: where the log's first one is known to lie
  // in the range, the entries need not be looked at.
  if (const int own = other.FirstOwnCall(qso);
      own >= range.first_address && own <= range.second_address)
    return OwnCallAt(own);
  int similar_count = 0;
  int similar = -1;
  for (int k = range.first_address; k <= range.second_address; ++k) {
    if (!other.SameBandAndMode(k, qso)) continue;
    if (other.IsOwnCall(k)) return OwnCallAt(k);
    if (other.IsSimilar(k)) {
      ++similar_count;
      similar = k;
    }
  }
  if (similar_count == 1)
    return FoundAt(similar, Distance(other, similar, qso) <= kBustWindow ? similar : -1);
  // None or several similar calls nearby: only the own call, at any time, counts.
  if (const int match = other.FirstRootMatch(qso); match >= 0) return FoundAt(match);
  return {};
}

// The search as the program's thread runs it: in test mode the range is
// shown and a key awaited before the entries are looked at.
template <class View>
SearchOutcome Search(Program& p, const View& other, const QSORecord& qso) {
  if (other.Size() < kCrossCheckWholeBelow) return SearchSmallLog(other, qso);
  const AddressRange range = other.Range(p, qso);
  if (p.settings.test_mode) ShowRange(p, other, qso, range);
  return SearchLargeLog(other, qso, range);
}

template <class View>
CrossCheckResult SearchAndApply(Program& p, std::span<const QSORecord> records, const View& other,
                                const QSORecord& qso, const QSORecord** found_at) {
  return ApplySearchOutcome(p, records, qso, other.own_root, Search(p, other, qso), found_at);
}

}  // namespace

CrossCheckResult ApplySearchOutcome(Program& p, std::span<const QSORecord> other,
                                    const QSORecord& qso, std::string_view own_root,
                                    const SearchOutcome& outcome, const QSORecord** found_at) {
  if (outcome.bust >= 0)
    AddBadCallAutomatically(p, other[size_t(outcome.bust)].call.view(), own_root);
  if (outcome.found >= 0 && found_at) *found_at = &other[size_t(outcome.found)];
  if (outcome.result != CrossCheckResult::kNotInLog || !p.reference.rules.partner_bust_credit)
    return outcome.result;
  const int credit = PartnerBustEntry(p, other, qso, own_root, &p.scratch.passed_over);
  if (credit < 0) return CrossCheckResult::kNotInLog;
  if (found_at) *found_at = &other[size_t(credit)];
  return CrossCheckResult::kCredited;
}

CrossCheckResult FindQSOInLoadedLog(Program& p, std::span<const QSORecord> other,
                                    const QSORecord& qso, std::string_view own_root,
                                    const QSORecord** found_at) {
  return SearchAndApply(p, other, RecordView{other, own_root}, qso, found_at);
}

CrossCheckResult FindQSOInIndexedLog(Program& p, std::span<const QSORecord> other,
                                     const LogIndex& index, const QSORecord& qso,
                                     const OwnCall& own, const QSORecord** found_at) {
  const IndexView<CallTable> view{index, p.lists.indexes.Calls(), own.root, own.number,
                                  own.similar};
  return SearchAndApply(p, other, view, qso, found_at);
}

SearchOutcome SearchIndexedLog(const LogIndex& index, const CallTexts& calls,
                               const QSORecord& qso, const OwnCall& own) {
  const IndexView<CallTexts> view{index, calls, own.root, own.number, own.similar};
  if (view.Size() < kCrossCheckWholeBelow) return SearchSmallLog(view, qso);
  return SearchLargeLog(view, qso, view.Range(qso));
}

CrossCheckResult FindQSOInOtherLog(Program& p, const QSORecord& qso,
                                   std::string_view own_root, const QSORecord** found_at) {
  if (!LoadLogIntoTargetArray(p, RootCall(qso.call))) return CrossCheckResult::kNotAvailable;
  return FindQSOInLoadedLog(p, LoadedTargetList(p), qso, own_root, found_at);
}

}  // namespace zelk
