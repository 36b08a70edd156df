/*
 * Console and file-name helpers: a title with its text, a yes-or-no question, and upper-case base
 * names of files.
 */
#include "commands/database_dialogue.h"

#include "console/dialogue.h"
#include "text/strings.h"

namespace zelk {

void ShowTitleAndText(Console& c, std::string_view title,
                      std::initializer_list<std::string_view> lines) {
  ShowTitle(c, title);
  for (std::string_view line : lines) c.screen().WriteLine(line);
}

// Escape ends the question too and counts as no.
bool AskToProceed(Console& c) {
  int key;
  do {
    key = AskChoice(c, "Okay to proceed? (Y/N) : ");
  } while (key != 'Y' && key != 'N' && key != kEscape);
  return key == 'Y';
}

std::vector<std::string> FileBaseNames(const FileSystem& fs, std::string_view dir,
                                       std::string_view pattern) {
  std::vector<std::string> names;
  for (const std::string& file : fs.List(dir, pattern)) {
    if (file.starts_with('#')) continue;
    const size_t dot = file.find('.');
    // The name is cut at its first dot, so "k1abc.old.log" gives "K1ABC"; a name without a dot
    // gives an empty string.
    names.push_back(dot == std::string::npos ? std::string() : UpperCase(file.substr(0, dot)));
  }
  return names;
}

}  // namespace zelk
