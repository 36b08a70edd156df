// The commands that build and clean the call database (ZELK.DBA).
#pragma once

#include "checks/program.h"

namespace zelk {

// Main-menu G: adds every worked call the database lacks, with the exchange
// the other logs received from it; calls the logs disagree on are added with
// the commonest exchange and listed in UNSTABLE.DAT.
void GenerateDatabase(Program& p);

// Main-menu D: adds the station of every log not in the database, with the
// exchange sent in its first QSO line.
void AutoAddCall(Program& p);

// Utility menu.
void VerifyLogsInDatabase(Program& p);        // V
void FindCallsWithTwoNumbers(Program& p);     // A
void ListCountryMismatches(Program& p);       // C
void CheckDatabaseZones(Program& p);          // J
void FilterBadCallsFromDatabase(Program& p);  // F
void RemoveListedCalls(Program& p);           // R
void FilterUnstableFile(Program& p);          // K

}  // namespace zelk
