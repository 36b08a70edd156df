/*
 * Small questions, key checks and file-name lists built on the console's dialogue and the file
 * system. The questions reduce a key to an answer, and the list functions turn directory entries
 * into upper-case base names.
 */
#include "commands/shell/command_dialogue.h"

#include "console/dialogue.h"
#include "logs/cabrillo_log_files.h"
#include "text/strings.h"

namespace zelk {

void ShowTitleAndText(Console& c, std::string_view title,
                      std::initializer_list<std::string_view> lines) {
  ShowTitle(c, title);
  for (std::string_view line : lines) c.screen().WriteLine(line);
}

int AskChoiceOf(Console& c, std::string_view prompt, std::string_view answers) {
  for (;;) {
    const int key = AskChoice(c, prompt);
    // Zero is ruled out before the search, so it can never match as a character.
    if (key == kEscape || (key != 0 && answers.find(char(key)) != std::string_view::npos))
      return key;
  }
}

std::optional<bool> AskYesNo(Console& c, std::string_view prompt) {
  const int key = AskYesNoOrEscape(c, prompt);
  if (key == kEscape) return std::nullopt;
  return key == 'Y';
}

// Emptying the queue keeps keys typed during long work from answering the next question.
bool EscapeWaiting(Keyboard& keys) {
  bool escape = false;
  while (keys.KeyWaiting())
    if (keys.ReadKey() == kEscape) escape = true;
  return escape;
}

bool EscapePressed(Console& c) {
  // The waiting test comes first because ReadKey would otherwise block. A key other than Escape is
  // consumed and lost.
  return c.keyboard().KeyWaiting() && c.keyboard().ReadKey() == kEscape;
}

bool AskOkayToProceedLeavingAnswer(Console& c) { return AskYesNoOrEscape(c, "Okay to proceed? (Y/N) : ") == 'Y'; }

std::string FileBaseName(std::string_view file) {
  const size_t dot = file.find('.');
  return dot == std::string_view::npos ? std::string() : UpperCase(file.substr(0, dot));
}

std::vector<std::string> FileBaseNames(const FileSystem& fs, std::string_view dir,
                                       std::string_view pattern) {
  std::vector<std::string> names;
  // The "#" test looks at the full file name, before it is cut.
  for (const std::string& file : fs.List(dir, pattern))
    if (!file.starts_with('#')) names.push_back(FileBaseName(file));
  return names;
}

std::vector<std::string> StationLogBaseNames(const FileSystem& fs) {
  std::vector<std::string> names;
  for (const std::string& file : StationLogFiles(fs)) names.push_back(FileBaseName(file));
  return names;
}

}  // namespace zelk
