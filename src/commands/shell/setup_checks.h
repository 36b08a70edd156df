// A working directory set up wrongly: start-up says each problem once, and
// the commands whose results would be wrong refuse to run while its cause
// stands, rather than writing reports that are wrong in every line.
//
// The problems: no country file, or one that gives fewer countries than a
// real one; each DATEFILE line whose day number is not a whole number (it
// dates nothing); a DATEFILE that gives no day number; a missing subdirectory
// (logs, bwr, brc, rpt, receipt), which the program never creates; a line
// of RULES.DAT that gives no rule.
#pragma once

#include <string_view>

#include "commands/shell/session.h"

namespace zelk {

// Fewer countries than this is no full country file (a current one has
// well over 300).
constexpr size_t kFullCountryTable = 100;

// One red line for each problem of the set-up, in the order above; nothing
// at all when there is none.
void ShowSetUpProblems(Session& p);

// Each refusal: when its cause stands, shows one red line naming it, waits
// for a key and gives true, and the command returns to its menu without
// touching a file; otherwise gives false and shows nothing.

// The country table gives no country (no file, or none in it): the callsign
// and exchange checks, the scoring and the database would judge every call
// as in no country. Commands A, W, R, G, D and Q.
bool RefuseWithoutCountries(Session& p);

// DATEFILE gives no day number, so no QSO could be dated. Command K; every
// other command that converts a log meets the same refusal in the
// conversion itself, where it asks for the log.
bool RefuseWithoutDayNumbers(Session& p);

// The subdirectory `name` of the working directory is missing. Command K
// (bwr); the report commands A, W and R, Y, which appends to the reports,
// and C and P, which would write their tables again empty (rpt); Q and M,
// which would rank no receipt (receipt).
bool RefuseWithoutDirectory(Session& p, std::string_view name);

}  // namespace zelk
