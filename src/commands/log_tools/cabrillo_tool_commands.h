// The utility commands that work directly on the Cabrillo files.
#pragma once

#include "checks/program.h"

namespace zelk {

// Utility P: the SOAPBOX: comments of every log, each log's comments closed
// by " - " and its call, in SOAPBOX.TXT.
void GenerateSoapboxFile(Program& p);

// Utility G: the logs whose OPERATOR text differs from their call, as
// call + " (" + operators + ")", in a file named by the operator.
void GuestOpList(Program& p);

// Utility H: copies one Cabrillo file with the times of its QSO lines moved
// by a number of hours.
void HourShift(Program& p);

// Utility Z: names the logs whose first line ends in a line feed without a
// carriage return before it, on the screen and in ZELKLOG.DAT.
void FindMissingCarriageReturns(Program& p);

}  // namespace zelk
