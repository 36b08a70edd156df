/*
 * Gathers the binary logs for a batch, reusing those of the batch before while the log file stamps
 * stay the same.
 */
#include "commands/database_batch_logs.h"

#include "commands/database_dialogue.h"
#include "logs/qso_list_loaders.h"
#include "platform/working_files.h"

namespace zelk {
std::vector<std::shared_ptr<const BinaryLog>> LoadBatchLogs(Program& p, BatchLogs& known) {
  // Stamps first: a change while the logs are looked at shows at the next batch.
  const std::pair<uint64_t, uint64_t> stamps = LogFileStamps(p.fs);
  if (known.stamps != stamps) {
    known.entries.clear();
    for (std::string& call : FileBaseNames(p.fs, kBinaryLogDirectory, kBinaryLogPattern))
      known.entries.push_back({std::move(call), nullptr});
  }
  Screen& s = p.console.screen();
  std::vector<std::shared_ptr<const BinaryLog>> loads, searched;
  for (BatchLogs::Entry& entry : known.entries) {
    // The old stamps are still in known here, so after a change every log is asked for again,
    // otherwise only those that had none.
    if (known.stamps != stamps || !entry.log) entry.log = CurrentTargetLog(p, entry.call);
    if (!entry.log) continue;
    loads.push_back(entry.log);
    // An empty log still counts as loaded for the target list, but is not searched.
    if (entry.log->records.empty()) continue;
    s.GotoXY(1, s.Row());
    s.Write(entry.call);
    searched.push_back(entry.log);
  }
  known.stamps = stamps;
  FillTargetListAsLoaded(p.lists, loads);
  return searched;
}

}  // namespace zelk
