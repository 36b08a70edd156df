// The other logs one cross check run looks at, taken from the parsed-log
// cache without copying each into the TargetList.
//
// Reloading the TargetList for every QSO copies the other station's whole
// log each time (thousands of entries for the big stations, for most QSOs of
// a contest). The run searches the cached records instead and writes the
// TargetList once at the end, exactly as the repeated loads would have left
// it: the last log's count, category and entries, and beyond its count the
// entries of the earlier, longer logs that no later load overwrote.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "logs/binary_log.h"
#include "logs/qso_record.h"

namespace zelk {

struct Program;

struct PendingTargetList {
  // Loads whose entries still stand, oldest first; each holds fewer records
  // than the one before, so entry k of the list comes from the newest load
  // holding more than k records.
  std::vector<std::shared_ptr<const BinaryLog>> loads;
};

// As LoadLogIntoTargetArray (same freshness test, messages and stops, same
// result), but the log goes into `pending` instead of the TargetList.
bool LoadOtherLog(Program& p, PendingTargetList& pending, std::string_view call);

// The records of the log loaded last (empty before any load).
std::span<const QSORecord> LastLoadedLog(const PendingTargetList& pending);

// Writes what the loads leave into the TargetList and empties `pending`.
void SettleTargetList(Program& p, PendingTargetList& pending);

}  // namespace zelk
