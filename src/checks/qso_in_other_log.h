// The search for one QSO of the log under check in the log of the station
// that was worked.
#pragma once

#include <span>
#include <string_view>

#include "logs/qso_record.h"

namespace zelk {

struct Program;

enum class CrossCheckResult : int {
  kNotAvailable = 0,  // the other station's binary log is missing or not current
  kFound = 1,
  kNotInLog = 2,
};

// Looks for `qso` in `other` (the other station's log, ordered by Minute):
// an entry of the same band and mode that logged `own_root`, the root call
// of the station under check, near the QSO's minute. A slightly wrong call
// found there is put on the bad-call list (AddBadCallAutomatically) as a
// bust of `own_root`. In test mode the search range is shown and a key is
// awaited; Escape ends the program. When found and `found_at` is given, it
// points to the entry of `other` that decided.
CrossCheckResult FindQSOInLoadedLog(Program& p, std::span<const QSORecord> other,
                                    const QSORecord& qso, std::string_view own_root,
                                    const QSORecord** found_at = nullptr);

// Loads the worked station's log (its root call) into the TargetList and
// looks for `qso` in it.
CrossCheckResult FindQSOInOtherLog(Program& p, const QSORecord& qso,
                                   std::string_view own_root,
                                   const QSORecord** found_at = nullptr);

}  // namespace zelk
