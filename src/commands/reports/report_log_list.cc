#include "commands/reports/report_log_list.h"

#include <algorithm>

#include "commands/shell/session.h"
#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "logs/cabrillo_log_files.h"
#include "logs/log_limit.h"
#include "logs/qso_list_loaders.h"
#include "logs/qso_lists.h"
#include "platform/exit.h"
#include "platform/ordered_work.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {
namespace {

constexpr size_t kLogNameLength = 20;

// The QSO count of the log; none for a log whose conversion met a limit,
// which is skipped here, once.
std::optional<int16_t> QSOCountOf(Session& p, std::string_view call) {
  try {
    // The files just found current are not looked at again.
    const std::optional<CurrentLogFiles> files = CurrentOrConvertedLog(p, call);
    return files ? p.lists.cache.Get(p.fs, call, *files)->qso_count : 0;
  } catch (const LogLimitMet& limit) {
    SkipLogAtLimit(p, call, limit);
    return std::nullopt;
  }
}

// Counts the QSOs of the log at `i` of the list, or marks it skipped.
void CountQSOsOf(Session& p, LogList& list, size_t i, std::vector<bool>& skipped) {
  const std::optional<int16_t> count = QSOCountOf(p, list[i].call);
  list[i].qso_count = count.value_or(0);
  skipped[i] = !count;
}

// Leaves out of the list the logs marked skipped; returns how many were.
int LeaveOutSkipped(LogList& list, const std::vector<bool>& skipped) {
  LogList kept;
  for (size_t i = 0; i < list.size(); ++i)
    if (!skipped[i]) kept.push_back(std::move(list[i]));
  const int left_out = int(list.size() - kept.size());
  list = std::move(kept);
  return left_out;
}

// The QSO counts of the list's logs, those skipped at a limit left out;
// returns how many were. With more threads, each binary log is read and
// parsed on them, from the file as a look at it before the counting found
// it, and offered to the cache, which takes it while the file stays so.
int CountQSOs(Session& p, LogList& list) {
  std::vector<bool> skipped(list.size());
  if (p.threads <= 1) {
    for (size_t i = 0; i < list.size(); ++i) CountQSOsOf(p, list, i, skipped);
    return LeaveOutSkipped(list, skipped);
  }
  std::vector<std::optional<FileStatus>> files;
  for (const LogListEntry& entry : list) files.push_back(p.fs.Status(BinaryLogName(entry.call)));
  RunInOrderInPieces<std::shared_ptr<const BinaryLog>>(
      p.threads, list.size(), 16,
      [&](size_t i) -> std::shared_ptr<const BinaryLog> {
        std::string bytes;
        if (!files[i] || !p.fs.ReadFileAt(*files[i], bytes)) return nullptr;
        try {
          return std::make_shared<const BinaryLog>(
              DecodeBinaryLog(bytes, BinaryLogName(list[i].call)));
        } catch (const IoFailure&) {
          return nullptr;  // read again in turn, which says why
        }
      },
      [&](size_t i, std::shared_ptr<const BinaryLog>& log) {
        if (log) p.lists.cache.Offer(list[i].call, *files[i], std::move(log));
        CountQSOsOf(p, list, i, skipped);
        return true;
      });
  return LeaveOutSkipped(list, skipped);
}

}  // namespace

bool ReportNeedsUpdate(Session& p, std::string_view call) {
  const std::string name(call);
  const std::string report = CallFileName(kReportDirectory, name, ".rpt");
  const std::string log = CallFileName(kCabrilloLogDirectory, name, ".log");
  if (!p.fs.Exists(report)) return true;
  if (!p.fs.Exists(log))
    FatalStop(p, "Unexpected error - " + name + ".log not found but .RPT file exists.");
  if (CompareFileTimes(p.fs, report, log) >= 1) return false;
  p.console.screen().WriteLine("Found older .RPT file for " + name + ".");
  return true;
}

LogList GatherLogList(Session& p, bool only_without_current_reports, bool zelk_only,
                      int* already_current, int* skipped) {
  LogList list;
  if (already_current) *already_current = 0;
  for (const std::string& file : StationLogFiles(p.fs)) {
    const std::string name = file.substr(0, file.find('.')).substr(0, kLogNameLength);
    if (zelk_only && !IsZELKStation(name)) continue;
    if (only_without_current_reports && !ReportNeedsUpdate(p, name)) {
      if (already_current) ++*already_current;
      continue;
    }
    list.push_back({std::string(CutCall(name)), 0});
  }
  Screen& s = p.console.screen();
  s.SetColour(kCyan);
  s.WriteLine("There were " + std::to_string(list.size()) + " logs found to process.");
  s.WriteLine("Gathering QSO numbers for each log...");
  const int left_out = CountQSOs(p, list);
  if (skipped) *skipped = left_out;
  if (list.size() < 2) return list;
  s.WriteLine("Sorting logs into order by total QSOs...");
  std::stable_sort(list.begin(), list.end(),
                   [](const LogListEntry& a, const LogListEntry& b) {
                     return a.qso_count > b.qso_count;
                   });
  return list;
}

}  // namespace zelk
