// The commands that build and clean the call database (ZELK.DBA).
#pragma once

#include "commands/shell/session.h"

namespace zelk {

// Main-menu G: adds every worked call the database lacks, with the exchange
// the other logs received from it; calls the logs disagree on are added with
// the commonest exchange and listed in UNSTABLE.DAT.
void GenerateDatabase(Session& p);

// Main-menu D: adds the station of every log not in the database, with the
// exchange sent in its first QSO line.
void AutoAddCall(Session& p);

// Utility menu.
void VerifyLogsInDatabase(Session& p);        // V
void FindCallsWithTwoNumbers(Session& p);     // A
void ListCountryMismatches(Session& p);       // C
void CheckDatabaseZones(Session& p);          // J
void FilterBadCallsFromDatabase(Session& p);  // F
void RemoveListedCalls(Session& p);           // R
void FilterUnstableFile(Session& p);          // K

}  // namespace zelk
