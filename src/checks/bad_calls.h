// The checks' queries and updates on the bad-call and unstable-call lists.
//
// Bad calls are compared by the root call of the call asked about; a bad
// call added while a batch runs is seen by every later query of the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "logs/qso_record.h"

namespace zelk {

struct Program;

// True when the root call of `call` equals the bad call of a pair on the
// bad-call list.
bool IsBadCall(const Program& p, std::string_view call);

// The correct call of the first pair whose bad call is exactly the QSO's
// call and whose correct call has a database entry that sends what the
// logger received (the same zone, or the same society); nullopt when no
// pair is confirmed so.
std::optional<std::string> FindBustedCall(const Program& p,
                                          const QSORecord& qso);

// Lists `bad_call` as a bust of `good_call`, found by another check. False
// (nothing added) when the list is full (after "Bad call arrays full." and a
// key wait), when the bad call is listed already, or when its root call is a
// database call. When added, the line "Bad call automatically added = " + bad
// call + "  Good call = " + good call is appended to ZELKLOG.DAT.
bool AddBadCallAutomatically(Program& p, std::string_view bad_call,
                             std::string_view good_call);

// True when the root call of `call` is on the unstable-call list.
bool IsUnstableCall(const Program& p, std::string_view call);

// Puts the root call of `call` on the unstable-call list unless it is there
// already or the list is full.
void AddUnstableCall(Program& p, std::string_view call);

}  // namespace zelk
