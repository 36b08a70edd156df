#include "logs/date_table.h"

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {

void LoadDateFile(Notices& notices, const FileSystem& fs, DateTable& table) {
  table.entries.clear();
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
  for (const std::string& full : lines) {
    if (table.entries.size() >= DateTable::kCapacity) break;
    std::string line = full.substr(0, 80);
    if (!line.empty()) notices.Line(line);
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
  notices.BlankLine();
}

int16_t DayOfDate(const DateTable& table, std::string_view date) {
  std::string wanted = UpperCase(std::string(date.substr(0, 20)));
  for (const DateEntry& entry : table.entries)
    if (entry.date_text == wanted) return entry.day_number;
  return -1;
}

}  // namespace zelk
