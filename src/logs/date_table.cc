/*
 * Loads the date file into table.entries, in file order, and answers date lookups by scanning them
 * from the front. LoadDateFile has to run before DayOfDate, which finds nothing in an empty table.
 * Each load clears the entries first, so a second one replaces the dates and a missing file leaves
 * none.
 */
#include "logs/date_table.h"

#include "console/dialogue.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

void LoadDateFile(Console& c, const FileSystem& fs, DateTable& table) {
  table.entries.clear();
  std::vector<std::string> lines;
  if (!OpenTextRead(fs, kDateFile, lines)) {
    ShowError(c, "You have no DATEFILE present - you will need this before you can convert");
    c.screen().WriteLine("logs to binary format.  The format of this file is something like this: ");
    c.screen().WriteLine("2005-07-09 = 0");
    c.screen().WriteLine("2005-07-10 = 1");
    c.screen().NewLine();
    throw ProgramExit{kExitStopped};
  }
  c.screen().NewLine();
  c.screen().WriteLine("Here is your datefile : ");
  for (const std::string& full : lines) {
    // Counts entries, not lines: blank lines take no room, and lines after the tenth entry are not
    // echoed either.
    if (table.entries.size() >= DateTable::kCapacity) break;
    std::string line = full.substr(0, 80);
    // Shown before trimming, so the operator sees the line's own indentation, cut to 80
    // characters.
    if (!line.empty()) c.screen().WriteLine(line);
    TrimLeft(line);
    if (line.empty()) continue;
    DateEntry entry;
    entry.date_text = RemoveFirstWord(line).substr(0, 15);
    RemoveFirstWord(line);  // the "="
    const std::optional<int32_t> day = ParseWholeNumber(RemoveFirstWord(line));
    entry.day_number = int8_t(day.value_or(0));
    entry.day_number_given = day.has_value();
    table.entries.push_back(entry);
  }
  c.screen().NewLine();
}

int16_t DayOfDate(const DateTable& table, std::string_view date) {
  std::string wanted = UpperCase(std::string(date.substr(0, 20)));
  for (const DateEntry& entry : table.entries)
    if (entry.date_text == wanted) return entry.day_number;
  return -1;
}

}  // namespace zelk
