// The station lists and lookups of the utility menu, which help to judge
// uniques and unstable calls.
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Utility D: the calls worked by a number of logs (or QSOs) between two
// limits, in a file named by the operator; also calls not in the database.
void MakeListOfUniques(Session& p);

// Utility M: the database calls worked at least a given number of times in
// the team stations' logs.
void MakeListOfChampions(Session& p);

// Utility U: for each call of a list, every distinct exchange the logs
// received from it, with its number of QSOs.
void UnstableReport(Session& p);

// Utility Y: the QSOs of other logs with a call within 15 minutes of a time.
void TestWhoWorkedHim(Session& p);

}  // namespace zelk
