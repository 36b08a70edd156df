// Who worked a station on a band and mode around a time: the lookups of the
// bust-call review and of utility command Y.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logs/qso_record.h"
#include "text/bands.h"

namespace zelk {

struct Program;

inline constexpr size_t kMaxWorkedList = 50;

struct WorkedListEntry {
  std::string log_name;     // the log the QSO was found in
  int16_t qso_minute = 0;
  int32_t qso_frequency = 0;
  bool operator==(const WorkedListEntry&) const = default;
};

// Every QSO with the root call of `call` on the band and mode within 15
// minutes of `minute`, found in the binary logs (bwr\*.bwr in directory
// order, "#" logs and logs of 25 QSOs or fewer skipped), at most 50, ordered
// by minute (equal minutes in the order found). Leaves the TargetList
// holding the last log loaded.
std::vector<WorkedListEntry> WhoWorkedThisStation(Program& p, std::string_view call,
                                                  BandType band, ModeType mode,
                                                  int minute);

// True when the TargetList, as the caller loaded it, holds a QSO with the
// root call of `call` on the band and mode: within 5 minutes of `minute`
// (by the jump search) when it holds more than 20 entries, anywhere otherwise.
bool WorkedNearTime(Program& p, std::string_view call, BandType band, ModeType mode,
                    int minute);
// The same on `list`: the entries a log would leave in the TargetList.
bool WorkedNearTime(Program& p, std::span<const QSORecord> list, std::string_view call,
                    BandType band, ModeType mode, int minute);

}  // namespace zelk
