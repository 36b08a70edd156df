#include "commands/results/result_commands.h"
#include "commands/shell/outcome.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "platform/working_files.h"
#include "report/busts_found_batch.h"
#include "report/busts_in_other_logs.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// Each report named by the operator gets the section, again if it has one.
// A call without a report (a typo, most often) is named and asked again:
// a report holding the section alone would stop command C later. Returns
// the number of reports given the section.
int AppendToNamedReports(Session& p) {
  int given = 0;
  for (;;) {
    const std::string call(CutCall(UpperCase(AskLine(
        p.console, "Enter report call to append busted info to (none to quit) : "))));
    if (call.empty()) return given;
    const std::string path = CallFileName(kReportDirectory, call, ".RPT");
    if (p.fs.CanCreate(path) && p.fs.Exists(path)) {
      AppendBustsFoundInOtherLogs(p.fs, call, path);
      ++given;
    } else {
      ShowError(p.console, "There is no report for " + call + ".");
    }
  }
}

// Every report without the section gets it, in directory order; a report
// done earlier in the run is read with its new section.
int AppendToAllReports(Session& p) {
  Screen& s = p.console.screen();
  return AppendBustsFoundToAllReports(p.fs, [&](const std::string& call) {
    s.ClearLine();
    s.Write("Processing " + call);
  });
}

}  // namespace

void AppendBustedQSOInfo(Session& p) {
  if (RefuseWithoutDirectory(p, kReportDirectory)) return;
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitle(c, "APPEND BUSTED QSO INFO TO REPORT FILES");
  s.WriteLine("This procedure will add information at the end of report files to show who");
  s.WriteLine("lost QSOs made with the station whom the report file is for.");
  s.NewLine();
  const int answer =
      AskYesNoOrEscape(c, "Do this for all reports (that don't have it already)? (Y/N) : ");
  if (answer == kEscape) return;
  s.NewLine();
  s.NewLine();
  const int given = answer == 'N' ? AppendToNamedReports(p) : AppendToAllReports(p);
  ShowOutcome(p, std::to_string(given) + " reports given a busts-found section");
}

}  // namespace zelk
