#include "commands/database_batch_logs.h"

#include <algorithm>

#include "commands/database_dialogue.h"
#include "logs/qso_list_loaders.h"
#include "platform/exit.h"
#include "platform/ordered_work.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

std::pair<uint64_t, uint64_t> Stamps(const FileSystem& fs) {
  return {fs.ChangeStamp(kBinaryLogDirectory), fs.ChangeStamp(kCabrilloLogDirectory)};
}

// Logs read ahead at a time: enough to keep the other threads busy.
constexpr size_t kReadAhead = 128;

}  // namespace

std::vector<std::shared_ptr<const BinaryLog>> LoadBatchLogs(Program& p, BatchLogs& known) {
  // Stamps first: a change while the logs are looked at shows at the next batch.
  const std::pair<uint64_t, uint64_t> stamps = Stamps(p.fs);
  const bool listed_again = known.stamps != stamps;
  if (listed_again) {
    known.entries.clear();
    for (std::string& call : FileBaseNames(p.fs, kBinaryLogDirectory, kBinaryLogPattern))
      known.entries.push_back({std::move(call), nullptr});
  }
  Screen& s = p.console.screen();
  std::vector<std::shared_ptr<const BinaryLog>> loads, searched;
  auto look = [&](BatchLogs::Entry& entry, std::shared_ptr<const BinaryLog> ahead) {
    if (listed_again || !entry.log) entry.log = CurrentTargetLog(p, entry.call, std::move(ahead));
    if (!entry.log) return;
    loads.push_back(entry.log);
    if (entry.log->records.empty()) return;
    s.GotoXY(1, s.Row());
    s.Write(entry.call);
    searched.push_back(entry.log);
  };
  if (!listed_again || p.threads <= 1) {
    for (BatchLogs::Entry& entry : known.entries) look(entry, nullptr);
  } else {
    // Every log is looked at: the binary logs are read ahead on this thread
    // (the file system is not shared) and parsed on the threads, each
    // looked at in its turn as above, with what was read standing for the
    // file while no notice tells of a change among the binary logs.
    for (size_t first = 0; first < known.entries.size(); first += kReadAhead) {
      const size_t count = std::min(kReadAhead, known.entries.size() - first);
      const uint64_t read_at = p.fs.ChangeStamp(kBinaryLogDirectory);
      std::vector<std::string> names(count), bytes(count);
      std::vector<char> read(count);
      for (size_t k = 0; k < count; ++k) {
        names[k] = BinaryLogName(UpperCase(CutCall(known.entries[first + k].call)));
        read[k] = p.fs.ReadFile(names[k], bytes[k]);
      }
      RunInOrder<std::shared_ptr<const BinaryLog>>(
          p.threads, count,
          [&](size_t k) -> std::shared_ptr<const BinaryLog> {
            if (!read[k]) return nullptr;
            try {
              return std::make_shared<const BinaryLog>(DecodeBinaryLog(bytes[k], names[k]));
            } catch (const IoFailure&) {
              return nullptr;  // the read in its turn says so, if it comes to that
            }
          },
          [&](size_t k, std::shared_ptr<const BinaryLog>& ahead) {
            const bool unchanged = p.fs.ChangeStamp(kBinaryLogDirectory) == read_at;
            look(known.entries[first + k], unchanged ? std::move(ahead) : nullptr);
            return true;
          });
    }
  }
  known.stamps = stamps;
  FillTargetListAsLoaded(p.lists, loads);
  return searched;
}

}  // namespace zelk
