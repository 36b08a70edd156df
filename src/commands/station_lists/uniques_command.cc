/*
 * Asks for the way of counting, the logs and two limits, then counts hits per root call and saves
 * the calls within the limits. The counts live in a HitsWorkTable made from the database, so the
 * database keeps its entries as they were while calls new to it get rows as well. The questions
 * come before the first log is read, and Escape at a choice or an empty file name leaves with
 * nothing counted.
 */
#include "commands/database/hits_work_table.h"
#include "commands/shell/command_dialogue.h"
#include "commands/station_lists/station_list_commands.h"
#include "commands/station_lists/station_list_steps.h"
#include "console/dialogue.h"
#include "console/fatal_stop.h"
#include "text/strings.h"

namespace zelk {

void MakeListOfUniques(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(c, "MAKE LIST OF UNIQUES",
                   {"This routine will first look through the database and count up how many logs",
                    "worked each station.  Then you can save a list of calls with the totals shown",
                    "", "You can set both a lower and upper limit to the # of logs that worked the",
                    "station."});
  if (NoDatabaseYet(p) || !AskOkayToProceed(c)) return;
  const int counting = AskOnceOrMultiple(c);
  if (counting == kEscape) return;
  const int team_only = AskYesNoOrEscape(c, "Process only ZELK logs? (Y/N) : ");
  if (team_only == kEscape) return;
  s.NewLine();
  const int32_t upper = AskInteger(c, "Maximum # of hits (enter 1 for just uniques) : ");
  const int32_t lower = AskInteger(c, "Minimum # of hits to include in output : ");
  const std::string file_name(Cut(AskLine(c, "Enter filename for output (none to abort) : "), 20));
  if (file_name.empty()) return;

  HitsWorkTable table;
  // The table needs the upper limit from the start: a row over it can be handed to a new call,
  // which saves room.
  PrepareTotals(c, [&] { table = MakeHitsWorkTable(p.reference.database, upper); });
  const HitsCounting how =
      counting == 'M' ? HitsCounting::kEveryQSO : HitsCounting::kOncePerLog;
  const int logs = CountWorkedRootCalls(p, team_only == 'Y', [&](uint32_t log, std::string_view root) {
    if (!CountWorkedCall(table, root, log, how, p.reference.countries))
      FatalStop(c, "Unable to add new entry to database - out of room");
  });
  std::vector<std::string> lines;
  // Rows over the upper limit may still be in the table, so both limits are tested here. With
  // lower 2 and upper 1 no row fits and the file gets no lines.
  for (const HitsRow& row : table.rows)
    if (row.hits >= lower && row.hits <= upper) lines.push_back(HitsLine(row));
  SaveStationList(p, logs, file_name, lines);
}

}  // namespace zelk
