// The jump search over a time-ordered other log: which stretch of entries
// lies around a minute. Its quirks (the first/last entry never chosen as the
// spot, at most five single steps, the give-up answer of the whole list) are
// part of what the cross check finds, so it is kept step for step.
#pragma once

#include <span>
#include <string_view>

#include "logs/log_index.h"
#include "logs/qso_record.h"

namespace zelk {

struct Program;

// Entry numbers, both inclusive.
struct AddressRange {
  int first_address = 0;
  int second_address = 0;
  bool operator==(const AddressRange&) const = default;
};

// The range of `list` (ordered by Minute) within `window` minutes of
// `source_minute`, widened by one entry on each side and to at least 11
// entries when the list is long enough; the whole list (0 to n - 1) when the
// search gives up. In test mode the steps are written on the screen, with
// `call` naming the QSO.
AddressRange DetermineAddressRange(Program& p, std::span<const QSORecord> list,
                                   std::string_view call, int source_minute,
                                   int window);
// The same over the entries' minutes alone.
AddressRange DetermineAddressRange(Program& p, std::span<const int16_t> minutes,
                                   std::string_view call, int source_minute,
                                   int window);
// The same without test mode's steps: it touches nothing but `minutes`, so
// the threads of a batch can run it. `ascending`: the minutes are known to be
// in ascending order, so the range's ends are found without stepping.
AddressRange DetermineAddressRange(std::span<const int16_t> minutes, int source_minute,
                                   int window, bool ascending = false);
// The same for `n` entries in ascending order of minute from their counts
// (CountMinutes, made): every step of the search is decided by how many
// entries lie below a minute, so no entry is looked at.
AddressRange DetermineAddressRange(const MinuteCounts& counts, int n, int source_minute,
                                   int window);

// The same over the TargetList.
AddressRange DetermineAddressRangeInTargetList(Program& p, std::string_view call,
                                               int source_minute, int window);

// The loaded part of the TargetList (its first TargetListCount entries).
std::span<const QSORecord> LoadedTargetList(const Program& p);

}  // namespace zelk
