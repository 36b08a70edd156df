// The steps that the list of uniques (utility D) and the list of QSO
// champions (utility M) share: their questions, the walk through the binary
// logs and the saving of the list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/shell/session.h"

namespace zelk {

// Without database entries: says so, waits for a key and gives true.
bool NoDatabaseYet(Session& p);

// "Count QSOs (O)nce or (M)ultiple times from each log (O/M) : " until O,
// M or Escape, then a blank line.
int AskOnceOrMultiple(Console& c);

// "Preparing the database for this operation..." while `prepare` runs, then
// the two lines that say the logs are looked through next.
void PrepareTotals(Console& c, const std::function<void()>& prepare);

// Every binary log not beginning with "#" (only the team stations' when
// `team_only`), numbered from 1: shown as "Processing log for NAME", loaded
// into the QSOList and, when that succeeds, `count` is called with the log's
// number and the root call of each QSO in turn. Returns the number of logs
// looked at (also those that could not be loaded).
int CountWorkedRootCalls(Session& p, bool team_only,
                         const std::function<void(uint32_t log, std::string_view root)>& count);

// "There were N logs processed.", then the list lines written to the file
// named by the operator, then "Results saved to NAME" and the key wait.
void SaveStationList(Session& p, int logs, const std::string& file_name,
                     const std::vector<std::string>& lines);

}  // namespace zelk
