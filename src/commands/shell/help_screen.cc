// Main-menu H: the usual order of work, what each step does and where its
// files go, the committee's rules file and where to read more.
#include "commands/shell/menu.h"
#include "console/dialogue.h"

namespace zelk {

// The order shown follows what each step reads. Q comes before A because the reports take the
// claimed score from the receipts, and A runs twice because the busts found in reviewing its first
// reports count only in the second. C and P read the reports, so they come after the last A.
void HelpScreen(Session& p) {
  ShowTitle(p.console, "HELP!!!");
  Screen& s = p.console.screen();
  // Fixed text that nothing ties to the commands: when a key, file name or rule changes, its line
  // here must change too. Doubled backslashes appear as single ones.
  for (const char* line : {
           "The usual order of work, in the contest's working directory:",
           "   K - converts logs\\CALL.log to bwr\\CALL.BWR; lines it cannot use: ZELKLOG.DAT",
           "   G - adds to ZELK.DBA the calls that enough logs received.",
           "   D - adds to ZELK.DBA each submitting station it still lacks.",
           "   Q - writes receipt\\CALL.txt (ALL: one per log), before A: the reports",
           "       take their claimed score from the receipts.",
           "   A - writes each log's report to rpt\\CALL.RPT (with verdicts\\: its table).",
           "   B or N - review the reports' uniques; busts go to BADCALLS.DAT.",
           "   A - again, so that the reports judge those busts.",
           "   Y - appends to each report the QSOs others lost through this station.",
           "   M - ranks the receipts' claimed scores in ZELKCLM.TXT.",
           "   C - collects the reports' scores in SCORES.TXT.",
           "   P - writes the reports' CW and phone QSO points to QSOPTSUM.TXT.",
           "",
           "RULES.DAT (optional) holds the committee's rules, a name = value a line:",
           "   partner-bust-credit = yes|no, recheck = yes|no,",
           "   score-mode = CountUniques|DoNotCountUniques",
           "More in README.md, at the top of the program's source.",
       })
    s.WriteLine(line);
  // Holds the text on the screen until the operator has read it.
  PressAnyKey(p.console);
}

}  // namespace zelk
