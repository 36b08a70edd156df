/*
 * Turns Cabrillo logs into binary logs, either all of them or just those whose binary log is out
 * of date. One or two questions settle the scope and whether the old problem file goes. One pass
 * over the log directory then converts and counts, and a summary line reports the counts. Escape
 * at either question leaves before a file is deleted or converted.
 */
#include "commands/log_commands.h"
#include "commands/setup_checks.h"
#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

void ConvertAllLogs(Program& p) {
  if (RefuseWithoutDayNumbers(p) || RefuseWithoutDirectory(p, kBinaryLogDirectory)) return;
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitle(c, "CHECK ALL ZELK LOGS");
  s.SetColour(kCyan);
  s.WriteLine("This procedure will convert the ASCII .LOG files found in the logs subdirectory");
  s.WriteLine("and produce binary .BWR files for them in the BWR subdirectory.  The program");
  s.WriteLine("uses the BWR files as they are more efficient.  During the conversion, status");
  s.WriteLine("is written in the file ZELKLOG.DAT - which will show any QSO entries that did");
  s.WriteLine("not make sense to the program.");
  s.NewLine();
  s.WriteLine("If you like, you can process all of the .log files and freshen the .BWR");
  s.WriteLine("files even if their time stamps are after the .log files.");
  s.NewLine();
  const int all = AskYesNoOrEscape(c, "Process all of the .log files? (Y/N or ESCAPE to abort) : ");
  if (all == kEscape) return;
  s.NewLine();
  // A full run drops the problem file without asking, since every log is read again; a partial run
  // asks, because the old file may hold lines on logs that this run skips.
  if (all == 'Y') {
    p.fs.DeleteIfExists(kProblemFile);
  } else {
    const int remove = AskYesNoOrEscape(c, "Delete ZELKLOG.DAT? (Y/N or ESCAPE to abort) : ");
    if (remove == kEscape) return;
    s.NewLine();
    if (remove == 'Y') p.fs.DeleteIfExists(kProblemFile);
  }
  int converted = 0, failed = 0, unread = 0;
  size_t accepted = 0;
  for (const std::string& file : p.fs.List(kCabrilloLogDirectory, kCabrilloLogPattern)) {
    if (file[0] == '#') continue;
    // Names as the directory search of the original platform gives them:
    // upper-cased.
    const std::string call = UpperCase(CutCall(file.substr(0, file.find('.'))));
    const bool current = BinaryLogIsCurrent(p, call);
    // A log passed over because its binary log is current enters none of the counts, so a run with
    // nothing to do reports 0 logs converted, 0 QSOs accepted.
    if (all == 'Y' || !current) {
      s.Write("Processing " + call);
      size_t qsos = 0;
      if (ConvertCabrilloLog(p, call, &qsos)) {
        ++converted;
        accepted += qsos;
      } else if (p.fs.Exists(CabrilloLogName(call))) {
        // A failed conversion whose source file exists under the cut name counts as a log without
        // a usable QSO.
        ++failed;
      } else {
        // A name longer than a call: cut to 12, it names no log. Its
        // "Processing" line goes as a converted log's does.
        ++unread;
        s.ClearLine();
      }
    }
  }
  s.Write("You can find information on any errors found in ");
  s.WriteLine("ZELKLOG.DAT");
  // What K did, in the yellow of a result; no timings.
  s.SetColour(kYellow);
  std::string outcome = std::to_string(converted) + " logs converted, " +
                        std::to_string(accepted) + " QSOs accepted";
  if (failed > 0) outcome += ", " + std::to_string(failed) + " logs without a usable QSO";
  if (unread > 0)
    outcome += ", " + std::to_string(unread) + " logs named longer than a call (not read)";
  s.WriteLine(outcome);
  PressAnyKey(c);
}

}  // namespace zelk
