#include <optional>

#include "commands/database/database_commands.h"
#include "commands/shell/command_dialogue.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "reference/itu_zone.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// What the head of a Cabrillo log says about its own station.
struct OwnStation {
  std::string log_call;       // last word of the last CALLSIGN: line before
  std::string sent_call;      // 6th word of the first QSO: line
  std::string sent_exchange;  // 8th word of the first QSO: line
};

// Reading stops at the first QSO line; nullopt when there is none.
std::optional<OwnStation> ReadOwnStation(const std::vector<std::string>& lines) {
  OwnStation own;
  for (const std::string& full : lines) {
    const std::string line(Cut(full, kLongText));
    if (Contains(line, "CALLSIGN:")) own.log_call = UpperCase(CutCall(LastWord(line)));
    if (!Contains(line, "QSO:")) continue;
    std::string rest = line;
    std::string words[8];
    for (std::string& word : words) word = UpperCase(CutCall(RemoveFirstWord(rest)));
    own.sent_call = words[5];
    own.sent_exchange = words[7];
    return own;
  }
  return std::nullopt;
}

// True when an entry was added.
bool AddOwnStation(Session& p, const std::string& name) {
  // A name that no call file can have ("*", "9A8?") names no log, nor does
  // the name of a log longer than a call, cut to 12 (conversion skips it too).
  if (!p.fs.Exists(CabrilloLogName(name))) return false;
  std::vector<std::string> lines;
  if (!OpenTextRead(p.fs, CabrilloLogName(name), lines))
    FatalStop(p, "Unable to open " + name + ".log in AutoAddCall.");
  Screen& s = p.console.screen();
  s.ClearLine();
  s.Write(name);
  const std::optional<OwnStation> own = ReadOwnStation(lines);
  if (!own) return false;
  if (RootCall(own->log_call) != name || RootCall(own->sent_call) != name) {
    s.ClearLine();
    ShowError(p.console, name + ".LOG has a problem with the callsign.");
    return false;
  }
  const int16_t country = GetCountry(p.reference.countries, own->log_call, true);
  int8_t zone = -1;
  std::string exchange = own->sent_exchange;
  if (AllDigits(exchange)) {
    // Judged before it is narrowed to the 8-bit zone, where 300 would be 44.
    const int32_t number = ParseWholeNumber(exchange).value_or(0);
    if (!IsITUZone(number)) {
      s.ClearLine();
      ShowError(p.console, name + ".LOG sends zone " + exchange + ", not 1 to 90.");
      return false;
    }
    zone = int8_t(number);
    exchange.clear();
  }
  return AddDatabaseEntry(p.notices, p.reference.countries, p.reference.database, name, country,
                          zone, exchange, 0);
}

}  // namespace

void AutoAddCall(Session& p) {
  if (RefuseWithoutCountries(p)) return;
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(
      c, "ADD CALLS TO DATABASE FROM LOGS THAT ARE NOT IN IT",
      {"The procedure will look at any .LOG files that are not in the database",
       "and add the information to the database for the log.  It will verify",
       "that the CALLSIGN: and QSO: entries have matching callsigns to the", "filename.", ""});
  if (!AskOkayToProceedLeavingAnswer(c)) return;
  s.NewLine();
  std::vector<std::string> names = StationLogBaseNames(p.fs);
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, p.reference.database)) PressAnyKey(c);
  int added = 0;
  for (std::string& name : names) {
    name = CutCall(name);
    if (!DatabaseLookup(p.reference.database, name) && AddOwnStation(p, name)) ++added;
  }
  s.ClearLine();
  s.Write("Saving database file.");
  SaveDatabase(p.fs, p.reference.database, kCallDatabaseFile);
  s.ClearLine();
  s.Write("There were " + std::to_string(added) + " entries added to the database.");
  PressAnyKey(c);
}

}  // namespace zelk
