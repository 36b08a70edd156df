// Utility R: the calls of a text file removed from the database or from the
// bad-call list, in memory and on disk.
#include "commands/database/database_commands.h"
#include "commands/shell/command_dialogue.h"
#include "commands/shell/outcome.h"
#include "console/dialogue.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kLineLength = 40;

// Asks for the list file and reads it; nullopt when the answer is empty or
// the file cannot be opened (after its error and a key wait).
std::optional<std::vector<std::string>> ReadCallFile(Session& p) {
  const std::string name(Cut(AskLine(p.console, "Name of input file : "), kLineLength));
  if (name.empty()) return std::nullopt;
  std::vector<std::string> lines;
  if (!OpenTextRead(p.fs, name, lines)) {
    ShowError(p.console, "Unable to find " + name);
    PressAnyKey(p.console);
    return std::nullopt;
  }
  return lines;
}

// Lines compared exactly, case kept, trailing blanks and tabs dropped;
// entries marked removed are never found.
void RemoveFromDatabase(Session& p) {
  Screen& s = p.console.screen();
  CallDatabase& db = p.reference.database;
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, db)) PressAnyKey(p.console);
  const auto lines = ReadCallFile(p);
  if (!lines) return;
  s.WriteLine("There are " + std::to_string(DatabaseCount(db)) + " SS database entries.");
  int removed = 0;
  for (const std::string& full : *lines) {
    std::string line(Cut(full, kLineLength));
    TrimRight(line);
    s.WriteLine("FileString = " + line);
    // A copy: marking takes the entries out of the index.
    const std::vector<uint32_t> found = DatabaseEntriesWithCall(db, line);
    for (uint32_t i : found) {
      s.Write("Will remove " + line + ".  It has been changed to ");
      MarkDatabaseEntryRemoved(db, int(i));
      s.WriteLine(db.entries[i].call);
      ++removed;
    }
  }
  SaveDatabase(p.fs, db, kCallDatabaseFile);
  ClearDatabase(db);
  if (!LoadDatabase(p.notices, p.fs, p.reference.countries, db)) PressAnyKey(p.console);
  ShowOutcome(p, std::to_string(removed) + " entries removed");
  PressAnyKey(p.console);
}

// Lines upper-cased and compared exactly, blanks kept.
void RemoveFromBadCalls(Session& p) {
  BadCallList& list = p.reference.bad_calls;
  if (BadCallCount(list) == 0) {
    ShowError(p.console, "No bad calls yet.");
    PressAnyKey(p.console);
    return;
  }
  const auto lines = ReadCallFile(p);
  if (!lines) return;
  int removed = 0;
  for (const std::string& full : *lines) {
    const std::string line = UpperCase(Cut(full, kLineLength));
    // A copy: removing takes the pairs out of the index. Pairs removed
    // already are never found, not even by an empty line.
    const std::vector<uint32_t> found = PairsWithBadCall(list, line);
    for (uint32_t i : found) {
      SetBadCall(list, int(i), "");
      ++removed;
    }
  }
  SaveBadCalls(p.fs, list);
  list = BadCallList{};
  if (!LoadBadCalls(p.notices, p.fs, list)) PressAnyKey(p.console);
  p.console.screen().WriteLine("There were " + std::to_string(removed) +
                               " calls removed from the bad call list.");
  ShowOutcome(p, std::to_string(removed) + " entries removed");
}

}  // namespace

void RemoveListedCalls(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(c, "REMOVE CALLS FROM DATABASE OR BAD CALL LIST",
                   {"This routine will take an ASCII list of callsigns and remove them from the",
                    "database file or the bad calls file.", ""});
  int key;
  do {
    key = AskChoice(c, "Remove calls from (D)atabase or (B)adcalls? (escape to exit) : ");
    if (key == kEscape) return;
  } while (key != 'D' && key != 'B');
  c.screen().NewLine();
  if (key == 'D')
    RemoveFromDatabase(p);
  else
    RemoveFromBadCalls(p);
}

}  // namespace zelk
