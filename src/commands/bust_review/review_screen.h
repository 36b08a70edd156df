// The review screen of command N: one unique, its possible calls coloured by
// what the contest's files tell of each, and the QSOs of the highlighted
// call around the unique's time, for the operator to choose the good call.
//
// Layout (50 rows; the caller makes sure the screen has them):
//   row 1   "You are checking " + the checked station's full call, centred
//   row 3   the unique: call, band and mode, time, frequency, number of calls
//   row 5   the possible calls, the highlighted one in angle brackets
//   row 7-  the highlighted call's QSOs: 37 in the first column (rows 7 to
//           43), the rest from column 40; at most 73
//   row 45  the keys
#pragma once

#include <string_view>
#include <vector>

#include "commands/bust_review/possible_call_status.h"
#include "commands/shell/session.h"
#include "report/report_lines.h"

namespace zelk {

// The colour of a possible call of this status; HaveLogWithQSO also blinks.
int StatusColour(PossibleStatus status);

// Entries [first, end) of the TargetList that the screen shows for a unique
// at `minute`: all of a list of fewer than 20; the first or last 20 when the
// minute lies before or after the list; else the jump search's range
// (window 15), narrowed from both ends to at most 73.
struct ShownEntries {
  int first = 0, end = 0;
};
ShownEntries ChooseShownEntries(Session& p, std::string_view call, int minute);

// Shows the screen until the operator decides: Enter marks the highlighted
// call Chosen, space skips the unique, Escape stops (true); the left and
// right arrows move the highlight, wrapping at the ends. A highlighted call
// with neither a log nor a reverse log gets its reverse log made first.
bool ReviewUniqueScreen(Session& p, std::vector<PossibleCall>& calls,
                        const UniqueLine& unique, std::string_view full_call);

}  // namespace zelk
