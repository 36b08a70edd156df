// The Log Check Report commands: A (every log), W (the team stations' logs)
// and R (one log named by the operator). Each report is rpt\CALL.RPT: the
// header, then the sections of the dupe, callsign, exchange and cross checks
// and the score section. A report is built whole in memory, each check
// writing its section after the one before, and replaces the file in one
// step when its log is done: a stop in the middle of a log (Escape at a key
// wait, a fatal stop, Ctrl-C, a kill) leaves the old report or none, never
// one cut short that a later "only logs without a current report" would
// take as current.
#pragma once

#include <string>
#include <string_view>

#include "checks/cross_check_logs.h"
#include "commands/reports/report_header.h"
#include "commands/reports/report_log_list.h"
#include "platform/text_file.h"

namespace zelk {

struct Session;

// "rpt\" + call + ".RPT".
std::string ReportFileName(std::string_view call);

// Runs the checks and the scoring of the log in the QSOList, in their fixed
// order, each writing its section into the report after the one before;
// then, when verdicts\ exists, writes the log's verdict table.
void CheckLoadedLog(Session& p, TextBuffer& report, std::string_view log_call);

// The same within a batch: the cross check uses and adds to what the batch
// knows of the other logs' files, and the checks forget it at a key wait;
// the verdict table is written as `writes` tells.
void CheckLoadedLog(Session& p, TextBuffer& report, std::string_view log_call,
                    CrossCheckLogs& other_logs, FileWrites writes = FileWrites::kNow);

// What a report command did.
struct ReportCounts {
  int written = 0, already_current = 0, without_qsos = 0, at_limit = 0;
  int lost_busts_found = 0;  // reports written over one with a busts-found section
};

// "N reports written to rpt, M logs already current", and the count of logs
// that got no report when there are any: those without usable QSOs and
// those that met a limit, "(no usable QSOs)" when no log met one; then, when
// reports that held a busts-found section were written again, ", N reports
// lost their busts-found section: run Y again". No timings, so that screens
// stay comparable from run to run.
std::string ReportOutcome(const ReportCounts& counts);

// A named log that is not there: "No log found for " + call + "!!" as an
// error line, and "No log found for " + call in ZELKLOG.DAT.
void ReportNoLogFound(Session& p, std::string_view call);

void CheckAllLogs(Session& p);   // main-menu A
void CheckTeamLogs(Session& p);  // main-menu W
void CheckOneLog(Session& p);    // main-menu R

}  // namespace zelk
