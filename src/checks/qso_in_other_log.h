// The search for one QSO of the log under check in the log of the station
// that was worked.
#pragma once

#include <span>
#include <string_view>

#include "checks/similar_calls.h"
#include "logs/log_index.h"
#include "logs/qso_record.h"

namespace zelk {

struct Program;

enum class CrossCheckResult : int {
  kNotAvailable = 0,  // the other station's binary log is missing or not current
  kFound = 1,
  kNotInLog = 2,
  // Found where it was not in log, the other station having busted the own
  // call (partner-bust-credit): counted as found.
  kCredited = 3,
};

// What a search found: the entry that decided (-1 for none) and the entry
// whose slightly wrong call goes on the bad-call list as a bust of the own
// call (-1 for none).
struct SearchOutcome {
  CrossCheckResult result = CrossCheckResult::kNotInLog;
  int found = -1;
  int bust = -1;
  bool own_call = false;  // the entry found is known to hold the own root call itself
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

// The root call of the station under check as the indexed search asks about
// it: its text, its number in the indexes' call table, and the memory of
// which calls are similar to it (begun for it).
struct OwnCall {
  std::string_view root;
  uint32_t number;
  SimilarCalls& similar;
};

// The same over the other log's compact index (made from the program's
// index cache, whose call table numbers the calls).
CrossCheckResult FindQSOInIndexedLog(Program& p, std::span<const QSORecord> other,
                                     const LogIndex& index, const QSORecord& qso,
                                     const OwnCall& own, const QSORecord** found_at = nullptr);

// The indexed search alone, for the threads of a batch: no test mode, no
// effect; the texts of `calls` must number every call of `index`.
SearchOutcome SearchIndexedLog(const LogIndex& index, const CallTexts& calls,
                               const QSORecord& qso, const OwnCall& own);

// What a search's outcome for `qso` does, in the order the search itself
// does it: the bust put on the bad-call list, then `found_at` set. With the
// partner-bust credit, a QSO not in log is credited here, on the program's
// thread, for the bad-call list as it stands now. Returns the result.
CrossCheckResult ApplySearchOutcome(Program& p, std::span<const QSORecord> other,
                                    const QSORecord& qso, std::string_view own_root,
                                    const SearchOutcome& outcome, const QSORecord** found_at);

// Loads the worked station's log (its root call) into the TargetList and
// looks for `qso` in it.
CrossCheckResult FindQSOInOtherLog(Program& p, const QSORecord& qso,
                                   std::string_view own_root,
                                   const QSORecord** found_at = nullptr);

}  // namespace zelk
