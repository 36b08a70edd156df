// Utility F and K: files rewritten without the calls that do not belong.
#include "checks/bad_calls.h"
#include "commands/database/database_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

void FilterBadCallsFromDatabase(Session& p) {
  Screen& s = p.console.screen();
  ShowTitleAndText(
      p.console, "FILTER BAD CALLS OUT OF DATABASE FILE",
      {"This procedure will filter out the calls in the ZELK database file that also",
       "appear in the file BADCALLS.DAT.  This is useful after you have reviewed",
       "the calls with the same check/section and have added them to the bad call", "file.", ""});
  if (!AskOkayToProceedLeavingAnswer(p.console)) return;
  s.NewLine();
  if (p.fs.CanCreate(kCallDatabaseFile)) {
    // The file is written from a copy; the database in memory stays as it is.
    CallDatabase kept;
    for (const DatabaseEntry& entry : p.reference.database.entries) {
      if (IsBadCall(p, entry.call))
        s.WriteLine(entry.call + " removed from database.");
      else
        kept.entries.push_back(entry);
    }
    SaveDatabase(p.fs, kept, kCallDatabaseFile);
  }
  PressAnyKey(p.console);
}

namespace {

// UNSTABLE.DAT rewritten through REMOVE.TMP; the old file stays as
// UNSTABLE.OLD. The old file is copied there (a link) rather than renamed, so
// that UNSTABLE.DAT, old or new, is there at every moment: a stop between two
// renames would lose every unstable flag.
void KeepUnstableCallsInDatabase(Session& p) {
  std::vector<std::string> lines;
  if (!OpenTextRead(p.fs, kUnstableCallFile, lines)) {
    ShowError(p.console, "Unable to Open UNSTABLE.DAT");
    return;
  }
  std::optional<TextWriter> kept = OpenTextWrite(p.fs, kRewriteFile);
  if (!kept) {
    ShowError(p.console, "Unable to open temporary file.");
    return;
  }
  for (const std::string& full : lines) {
    const std::string_view line = Cut(full, 20);
    if (DatabaseLookup(p.reference.database, line))
      kept->Line(line);
    else
      p.console.screen().WriteLine(std::string(line) + " was removed.");
  }
  kept->Close();
  p.fs.CopyReplacing(kUnstableCallFile, kUnstableCallBackupFile);
  p.fs.RenameReplacing(kRewriteFile, kUnstableCallFile);
}

}  // namespace

void FilterUnstableFile(Session& p) {
  ShowTitleAndText(
      p.console, "REMOVE UNSTABLE CALLS NOT IN DATABASE",
      {"This routine will remove any calls from the unstable list that are not in",
       "the database.  This is useful if you have removed bad calls from the", "database.", ""});
  if (!AskOkayToProceed(p.console)) return;
  KeepUnstableCallsInDatabase(p);
  PressAnyKey(p.console);
}

}  // namespace zelk
