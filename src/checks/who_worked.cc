/*
 * Looks for QSOs with a station on one band and mode around a minute, either collected from the
 * binary logs or as a yes or no for one list. Both ways let the jump search narrow a log to a
 * range and then compare its entries one by one. Collecting loads each log over the TargetList, so
 * whatever the caller had there is lost.
 */
#include "checks/who_worked.h"

#include <algorithm>

#include "checks/program.h"
#include "checks/search_windows.h"
#include "checks/target_search.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// Ordered by minute; equal minutes keep the order they were found in.
void SortByMinute(std::vector<WorkedListEntry>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const WorkedListEntry& a, const WorkedListEntry& b) {
                     return a.qso_minute < b.qso_minute;
                   });
}

}  // namespace

std::vector<WorkedListEntry> WhoWorkedThisStation(Program& p, std::string_view call,
                                                  BandType band, ModeType mode,
                                                  int minute) {
  const std::string root = RootCall(call);
  std::vector<WorkedListEntry> found;
  for (const std::string& file : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    const std::string name = file.substr(0, file.find('.'));
    if (name.starts_with('#')) continue;
    // The count is read only after a successful load, when it belongs to this log.
    if (!LoadLogIntoTargetArray(p, name) ||
        p.lists.target_list_count <= kWhoWorkedShortLog)
      continue;
    // A view of the TargetList itself, so it must be taken anew after each load.
    const std::span<const QSORecord> list = LoadedTargetList(p);
    const AddressRange range =
        DetermineAddressRange(p, list, root, minute, kWhoWorkedWindow);
    if (range == AddressRange{0, int(list.size()) - 1}) continue;  // gave up
    for (int k = range.first_address; k <= range.second_address; ++k) {
      const QSORecord& e = list[size_t(k)];
      // The logged call is compared as it stands, while WorkedNearTime reduces it to its root
      // first.
      if (e.call != root || e.mode != mode || e.band != band) continue;
      found.push_back({name, e.minute, e.frequency});
      // The limit keeps the first 50 found in directory order, not the nearest in time; the
      // remaining logs are not loaded.
      if (found.size() == kMaxWorkedList) {
        SortByMinute(found);
        return found;
      }
    }
  }
  SortByMinute(found);
  return found;
}

bool WorkedNearTime(Program& p, std::string_view call, BandType band, ModeType mode,
                    int minute) {
  return WorkedNearTime(p, LoadedTargetList(p), call, band, mode, minute);
}

bool WorkedNearTime(Program& p, std::span<const QSORecord> list, std::string_view call,
                    BandType band, ModeType mode, int minute) {
  const std::string root = RootCall(call);
  // For an empty list this is 0 to -1, so the loop below does not run.
  AddressRange range{0, int(list.size()) - 1};
  if (int(list.size()) > kNearTimeWholeUpTo)
    range = DetermineAddressRange(p, list, call, minute, kNearTimeWindow);
  for (int k = range.first_address; k <= range.second_address; ++k) {
    const QSORecord& e = list[size_t(k)];
    // Band and mode come first so that the root is worked out only for entries that match on both.
    if (e.band == band && e.mode == mode && RootCall(e.call) == root) return true;
  }
  return false;
}

}  // namespace zelk
