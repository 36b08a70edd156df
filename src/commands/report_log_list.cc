/*
 * Decides which logs a report run has to process and in what order. GatherLogList filters the
 * names in the log directory, asking ReportNeedsUpdate when current reports are to be left out,
 * then fetches a QSO count for each remaining log and sorts by it, largest first.
 */
#include "commands/report_log_list.h"

#include <algorithm>

#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "program.h"
#include "text/callsign.h"

namespace zelk {
namespace {

constexpr size_t kLogNameLength = 20;

// A missing or stale binary log is converted on the spot, so gathering the list can write files.
// The second check covers a conversion that still leaves no current binary log; such a log counts
// 0 and stays in the list.
int16_t QSOCountOf(Program& p, std::string_view call) {
  if (BinaryLogIsCurrent(p, call) ||
      (ConvertCabrilloLog(p, call) && BinaryLogIsCurrent(p, call)))
    return p.lists.cache.Get(p.fs, call)->qso_count;
  return 0;
}

}  // namespace

bool ReportNeedsUpdate(Program& p, std::string_view call) {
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

LogList GatherLogList(Program& p, bool only_without_current_reports, bool zelk_only,
                      int* already_current) {
  LogList list;
  if (already_current) *already_current = 0;
  for (const std::string& file : p.fs.List(kCabrilloLogDirectory, kCabrilloLogPattern)) {
    const std::string name = file.substr(0, file.find('.')).substr(0, kLogNameLength);
    if (zelk_only && !IsZELKStation(name)) continue;
    if (name.starts_with("#")) continue;
    // Tested last because ReportNeedsUpdate prints a line for an older report and stops the
    // program when a report has no log.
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
  for (LogListEntry& entry : list) entry.qso_count = QSOCountOf(p, entry.call);
  if (list.size() < 2) return list;
  s.WriteLine("Sorting logs into order by total QSOs...");
  // Stable, so equal counts keep their directory order: 5, 9, 5 becomes 9, then the first 5, then
  // the second.
  std::stable_sort(list.begin(), list.end(),
                   [](const LogListEntry& a, const LogListEntry& b) {
                     return a.qso_count > b.qso_count;
                   });
  return list;
}

}  // namespace zelk
