/*
 * Counts how often the team stations' logs worked each database call and saves the calls that
 * reach a minimum. CountWorkedRootCalls supplies log numbers and root calls, the lambda adds to
 * the hits of the matching entry, and SaveStationList writes the lines in database order.
 */
#include "commands/database/hits_work_table.h"
#include "commands/station_lists/station_list_commands.h"
#include "commands/station_lists/station_list_steps.h"
#include "console/dialogue.h"

namespace zelk {

// The counts are kept in the database entries' own work fields, which are
// never saved to ZELK.DBA.
void MakeListOfChampions(Session& p) {
  Console& c = p.console;
  ShowTitle(c, "MAKE LIST OF ZELK QSO CHAMPIONS");
  if (NoDatabaseYet(p) || !AskOkayToProceed(c)) return;
  const int counting = AskOnceOrMultiple(c);
  if (counting == kEscape) return;
  const int32_t minimum = AskInteger(c, "Minimum # of hits to include in output : ");
  const std::string file_name = AskLine(c, "Enter filename for output (none to abort) : ");
  if (file_name.empty()) return;

  CallDatabase& db = p.reference.database;
  // Hits left by an earlier run would otherwise be added to.
  PrepareTotals(c, [&] {
    for (DatabaseEntry& entry : db.entries) entry.hits = 0;
  });
  uint32_t current_log = 0;
  const int logs = CountWorkedRootCalls(p, true, [&](uint32_t log, std::string_view root) {
    // Logs are numbered from 1, so the first QSO also clears the counted marks. Three QSOs with
    // K1ABC in one log give 1 hit with O and 3 with M.
    if (log != current_log) {
      for (DatabaseEntry& entry : db.entries) entry.counted = false;
      current_log = log;
    }
    const std::vector<uint32_t>& found = DatabaseEntriesWithCall(db, root);
    // Calls not in the database are left out, unlike in the list of uniques.
    if (found.empty()) return;
    DatabaseEntry& entry = db.entries[found.front()];
    if (counting == 'M' || !entry.counted) ++entry.hits;
    entry.counted = true;
  });
  std::vector<std::string> lines;
  for (const DatabaseEntry& entry : db.entries)
    if (entry.hits >= minimum)
      lines.push_back(HitsLine({entry.call, entry.country, entry.zone, entry.exchange, entry.hits, 0}));
  SaveStationList(p, logs, file_name, lines);
}

}  // namespace zelk
