// Reverse (backwards) logs: for a station X, the first QSO with X of every
// other binary log, written to BRC\X.BRC in the binary log layout. Each
// record is the QSO as the other station logged it, except that its Call is
// the name of the log that holds it.
#pragma once

#include <string_view>
#include <vector>

#include "logs/qso_record.h"

namespace zelk {

struct LogContext;

// Builds BRC\X.BRC for X = the root call of `call` from every bwr\*.bwr in
// directory order (names beginning with "#" and X's own log skipped; a
// log that cannot be made current is skipped). Records are written in
// ascending minute order, equal minutes in the order found; nothing is
// written when no log worked X. Uses the SearchList and the TargetList;
// afterwards the TargetList count is 0. `quiet` writes no progress lines.
// Returns the number of records found.
int CreateReverseLog(LogContext& p, std::string_view call, bool quiet);

// Writes BRC\X.BRC for the root call `x` from the records found for it, in
// the order found: sorted by minute (equal minutes keep that order), with
// the TargetList's category as it stands. Nothing is written for no records
// or an empty root call.
void WriteReverseLog(LogContext& p, std::string_view x, std::vector<QSORecord> records);

}  // namespace zelk
