/*
 * Turns DATEFILE into a small table and looks dates up in it by linear search. Loading sorts the
 * non-blank lines into dated entries and undated ones, and throws when the file cannot be opened.
 * The other functions only read what loading left in the table.
 */
#include "logs/date_table.h"

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

void LoadDateFile(Notices& notices, const FileSystem& fs, DateTable& table) {
  table.entries.clear();
  table.undated.clear();
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kDateFile, lines)) {
    notices.Error("You have no DATEFILE present - you will need this before you can convert");
    notices.Line("logs to binary format.  The format of this file is something like this: ");
    notices.Line("2005-07-09 = 0");
    notices.Line("2005-07-10 = 1");
    notices.BlankLine();
    throw ProgramExit{kExitStopped};
  }
  notices.BlankLine();
  notices.Line("Here is your datefile : ");
  int line_number = 0;
  for (const std::string& full : lines) {
    // Tested before the line is counted or echoed, so whatever follows the tenth entry is neither
    // shown nor kept as undated.
    if (table.entries.size() >= DateTable::kCapacity) break;
    ++line_number;
    const std::string echoed = full.substr(0, 80);
    if (!echoed.empty()) notices.Line(echoed);
    std::string line = echoed;
    TrimLeft(line);
    if (line.empty()) continue;
    DateEntry entry;
    entry.date_text = RemoveFirstWord(line).substr(0, 15);
    RemoveFirstWord(line);  // the "="
    // For "2025-07-14 =" no third word is left, which parses as no number and makes the line
    // undated.
    const std::optional<int32_t> day = ParseWholeNumber(RemoveFirstWord(line));
    if (!day) {
      table.undated.push_back({line_number, echoed});
      continue;
    }
    entry.day_number = int8_t(*day);
    table.entries.push_back(entry);
  }
  notices.BlankLine();
}

bool GivesADayNumber(const DateTable& table) { return !table.entries.empty(); }

std::string UndatedLineNotice(const UndatedLine& line) {
  return "DATEFILE line " + std::to_string(line.line_number) + " has no day number: " + line.text;
}

int16_t DayOfDate(const DateTable& table, std::string_view date) {
  std::string wanted = UpperCase(std::string(date.substr(0, 20)));
  // When a date is listed twice, the earlier line wins.
  for (const DateEntry& entry : table.entries)
    if (entry.date_text == wanted) return entry.day_number;
  return -1;
}

}  // namespace zelk
