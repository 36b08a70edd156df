/*
 * Collects the binary logs one batch searches and keeps them for the next. With unchanged stamps
 * and every entry current, the last result is reused whole. With unchanged stamps and a stale
 * entry, just the entries without a log are looked at again. Changed stamps, or a first call, list
 * the directory anew.
 */
#include "commands/database/database_batch_logs.h"

#include "commands/shell/command_dialogue.h"
#include "logs/qso_list_loaders.h"
#include "platform/working_files.h"

namespace zelk {
const std::vector<std::shared_ptr<const BinaryLog>>& LoadBatchLogs(Session& p, BatchLogs& known) {
  // Stamps first: a change while the logs are looked at shows at the next batch.
  const std::pair<uint64_t, uint64_t> stamps = LogFileStamps(p.fs);
  Screen& s = p.console.screen();
  auto show = [&](const std::string& call) {
    s.GotoXY(1, s.Row());
    s.Write(call);
  };
  if (known.stamps == stamps && known.all_current) {
    for (size_t k : known.searched_entries) show(known.entries[k].call);
  } else {
    if (known.stamps != stamps) {
      known.entries.clear();
      for (std::string& call : FileBaseNames(p.fs, kBinaryLogDirectory, kBinaryLogPattern))
        known.entries.push_back({std::move(call), nullptr});
    }
    known.loads.clear();
    known.searched.clear();
    known.searched_entries.clear();
    known.all_current = true;
    for (size_t k = 0; k < known.entries.size(); ++k) {
      BatchLogs::Entry& entry = known.entries[k];
      if (known.stamps != stamps || !entry.log) entry.log = CurrentTargetLog(p, entry.call);
      if (!entry.log) {
        known.all_current = false;
        continue;
      }
      known.loads.push_back(entry.log);
      // An empty log stays in loads though it is not searched: loaded last, it leaves the
      // TargetList count at 0.
      if (entry.log->records.empty()) continue;
      show(entry.call);
      known.searched.push_back(entry.log);
      known.searched_entries.push_back(k);
    }
    // Stored after the loop, which still compares against the old stamps.
    known.stamps = stamps;
  }
  FillTargetListAsLoaded(p.lists, known.loads);
  return known.searched;
}

}  // namespace zelk
