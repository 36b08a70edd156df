// The callsign check: each call of the log under check against the call
// database, the bad-call list and the country table; writes the report's
// "CALLSIGN CHECK RESULTS" section.
#pragma once

#include "platform/text_file.h"

namespace zelk {

struct Program;

// What becomes of a unique (utility S): kept with its possible calls listed,
// or made a dupe. Read by the callsign check only.
enum class ScoreMode { kCountUniques, kDoNotCountUniques };

// Judges every QSO of the QSOList that is not a dupe: a call in the database
// logged in another country, and a busted call, become QSOBadCall; a call in
// no list is a unique, kept with its possible calls listed (CountUniques) or
// made QSODupe (DoNotCountUniques). The section is written into `report`
// unless it is null.
void CallsignCheck(Program& p, TextBuffer* report);

}  // namespace zelk
