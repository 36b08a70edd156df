#include "report/busts_found_batch.h"
#include "commands/results/result_commands.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "platform/working_files.h"
#include "report/busts_in_other_logs.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// Each report named by the operator gets the section, again if it has one;
// a missing report is created holding the section alone.
void AppendToNamedReports(Session& p) {
  for (;;) {
    const std::string call(CutCall(UpperCase(AskLine(
        p.console, "Enter report call to append busted info to (none to quit) : "))));
    if (call.empty()) return;
    const std::string path = CallFileName(kReportDirectory, call, ".RPT");
    // A call that cannot name a file names no report, and none is created.
    if (p.fs.CanCreate(path)) AppendBustsFoundInOtherLogs(p.fs, call, path);
  }
}

// Every report without the section gets it, in directory order; a report
// done earlier in the run is read with its new section.
void AppendToAllReports(Session& p) {
  Screen& s = p.console.screen();
  AppendBustsFoundToAllReports(p.fs, [&](const std::string& call) {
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
  if (answer == 'N')
    AppendToNamedReports(p);
  else
    AppendToAllReports(p);
}

}  // namespace zelk
