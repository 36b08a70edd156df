// The utility commands that work directly on the Cabrillo files.
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Utility P: the SOAPBOX: comments of every log, each log's comments closed
// by " - " and its call, in SOAPBOX.TXT.
void GenerateSoapboxFile(Session& p);

// Utility G: the logs whose OPERATOR text differs from their call, as
// call + " (" + operators + ")", in a file named by the operator.
void GuestOpList(Session& p);

// Utility H: copies one Cabrillo file with the dates and times of its QSO
// lines moved by a number of hours on the calendar. A QSO line whose date
// or time is none is named by its number and text, and nothing is written.
void HourShift(Session& p);

// Utility Z: names the logs whose first line ends in a line feed without a
// carriage return before it, on the screen and in ZELKLOG.DAT.
void FindMissingCarriageReturns(Session& p);

}  // namespace zelk
