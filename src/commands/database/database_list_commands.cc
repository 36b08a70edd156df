// Utility V, A, C and J: listings of suspicious database entries.
#include "checks/bad_calls.h"
#include "commands/database/database_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "database/maintenance_lines.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"

namespace zelk {
namespace {

// Writes a line to the screen and, when it could be created, to the file.
void Both(Screen& s, std::optional<TextWriter>& file, std::string_view line) {
  s.WriteLine(line);
  if (file) file->Line(line);
}

void CloseIfOpen(std::optional<TextWriter>& file) {
  if (file) file->Close();
}

constexpr const char* kNoCalls = "There are no calls in the database to process.";

}  // namespace

// Lists the station logs whose base name has no database entry. The database is read from its file
// first; when that load returns false the command takes one key and then goes on with what the
// session holds.
void VerifyLogsInDatabase(Session& p) {
  Screen& s = p.console.screen();
  ShowTitleAndText(p.console, "VERIFY THAT ALL .log LOGS APPEAR IN THE DATABASE",
                   {"This procedure will check to make sure all the ZELK logs are found in the",
                    "database.  The A command will stop if it finds a log that isn't listed.", ""});
  if (!AskOkayToProceedLeavingAnswer(p.console)) return;
  s.NewLine();
  const std::vector<std::string> names = StationLogBaseNames(p.fs);
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, p.reference.database)) PressAnyKey(p.console);
  for (const std::string& name : names)
    if (!DatabaseLookup(p.reference.database, name)) s.WriteLine(name + " not found in the database.");
  PressAnyKey(p.console);
}

// Works on the entries already in the session and, unlike VerifyLogsInDatabase, loads nothing
// itself. Calls are listed in database order.
void FindCallsWithTwoNumbers(Session& p) {
  Screen& s = p.console.screen();
  ShowTitleAndText(p.console, "FIND CALLS WITH TWO CONSECUTIVE NUMBERS",
                   {"This procedure will print out any callsigns in the database that have",
                    "two numbers in them.  This is okay for calls like S59XQ, but not for", "KO3Q.",
                    "", "The calls will also be saved in the file 2numbers.txt", ""});
  if (!AskOkayToProceedLeavingAnswer(p.console)) return;
  s.NewLine();
  // Leaving before the file is opened keeps the listing of an earlier run, and there is no closing
  // key wait on this path.
  if (p.reference.database.entries.empty()) return;
  // Without a file the optional is empty, and Both still writes each call to the screen.
  std::optional<TextWriter> file = OpenTextWrite(p.fs, kTwoNumbersFile);
  int listed = 0;
  for (const DatabaseEntry& entry : p.reference.database.entries) {
    if (!HasTwoNumbers(entry.call)) continue;
    Both(s, file, entry.call);
    ++listed;
  }
  CloseIfOpen(file);
  s.WriteLine("There were " + std::to_string(listed) + " calls saved to 2NUMBERS.TXT");
  PressAnyKey(p.console);
}

// Works out the country of each stored call again and compares it with the index kept in the
// entry. The line printed names the stored country, not the one worked out: JA1XX stored with the
// index of DL is shown as being in the database as DL.
void ListCountryMismatches(Session& p) {
  Screen& s = p.console.screen();
  ShowTitleAndText(
      p.console, "LIST CALLS IN DATABASE WITH DIFFERENT COUNTRY THAN ROOT CALL",
      {"When the database is generated - only root calls are saved - along with",
       "a country indicator (an integer).  This procedure will show you the calls",
       "in the database that have a country indicator that differs from the call.", ""});
  // Emptiness is tested before the question, so an empty database takes only the closing key,
  // while a full one takes an answer and then that key.
  if (p.reference.database.entries.empty()) {
    s.Write(kNoCalls);
  } else {
    if (!AskOkayToProceed(p.console)) return;
    for (const DatabaseEntry& entry : p.reference.database.entries)
      if (GetCountry(p.reference.countries, entry.call, false) != entry.country)
        s.WriteLine(entry.call + " is in the database as " +
                    GetCountryID(p.reference.countries, entry.country));
  }
  PressAnyKey(p.console);
}

// Compares each entry's stored zone with the zone the country file gives for its call, and writes
// the differences to the screen and the file as one table.
void CheckDatabaseZones(Session& p) {
  Screen& s = p.console.screen();
  ShowTitleAndText(
      p.console, "CHECK ZONES FOR DATABASE ENTRIES",
      {"This procedure will create a list of calls in the database that have ITU",
       "zones that are different than their callsign would indicate.  USA calls are", "not listed.",
       "", "If a call if found to be in a different country, I will prepend the country",
       "ID for that call and then a /.  It might not be exactly what was sent.", ""});
  // Returning here, before the file is opened, leaves any earlier zone listing as it was.
  if (p.reference.database.entries.empty()) {
    s.WriteLine(kNoCalls);
    PressAnyKey(p.console);
    return;
  }
  if (!AskOkayToProceed(p.console)) return;
  std::optional<TextWriter> file = OpenTextWrite(p.fs, kZoneCheckFile);
  Both(s, file, "    CALLSIGN  DATABASE  CTY.DAT    NOTES");
  Both(s, file, "    --------  --------  -------    -----------------------");
  for (const DatabaseEntry& entry : p.reference.database.entries) {
    // An entry with an exchange text, such as S50A with zone -1 and ZRS, has no zone to compare.
    if (GetCountryID(p.reference.countries, entry.country) == "K" || !entry.exchange.empty()) continue;
    // The stored country decides the zone looked up: JA1XX stored under DL becomes DL/JA1XX, so
    // its zone 45 is compared with the 28 of DL and not with a Japanese zone.
    const std::string test_call = ZoneTestCall(p.reference.countries, entry.call, entry.country);
    const int file_zone = GetITUZone(p.reference.countries, test_call);
    if (file_zone == entry.zone) continue;
    // The table shows the call as looked up, prefix included, but the unstable list is asked for
    // the call as stored.
    Both(s, file, ZoneCheckLine(test_call, entry.zone, file_zone, IsUnstableCall(p, entry.call)));
  }
  CloseIfOpen(file);
  s.NewLine();
  s.WriteLine("Results also saved to file ZONECHK.TXT.");
  PressAnyKey(p.console);
}

}  // namespace zelk
