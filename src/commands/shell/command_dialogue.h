// Dialogue pieces shared by the commands, above the console's own.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "platform/file_system.h"

namespace zelk {

// ShowTitle, then the lines of text.
void ShowTitleAndText(Console& c, std::string_view title,
                      std::initializer_list<std::string_view> lines);

// Asks with AskChoice until the key is one of `answers` (capitals) or
// Escape, and returns it.
int AskChoiceOf(Console& c, std::string_view prompt, std::string_view answers);

// AskYesNoOrEscape's answer: true for Y, false for N, nothing for Escape.
std::optional<bool> AskYesNo(Console& c, std::string_view prompt);

// Reads every key that is waiting; true when one of them was Escape.
bool EscapeWaiting(Keyboard& keys);

// Reads one waiting key, if there is one: true when it is Escape.
bool EscapePressed(Console& c);

// "Okay to proceed? (Y/N) : " until Y, N or Escape (upper-cased, extended
// keys are no answer); true for Y. Unlike AskOkayToProceed (whose prompt has
// no blank before the colon), the answer is left on the line as it stands,
// in the prompt's colours.
bool AskOkayToProceedLeavingAnswer(Console& c);

// A file's name cut before its first "." (empty when it has none or begins
// with one), upper-cased as the directory search of the original platform
// gave it.
std::string FileBaseName(std::string_view file);

// The FileBaseName of each file matching `dir`\`pattern`, in directory
// order, leaving out those that begin with "#".
std::vector<std::string> FileBaseNames(const FileSystem& fs, std::string_view dir,
                                       std::string_view pattern);

// The FileBaseName of each station's Cabrillo log (StationLogFiles), in
// directory order.
std::vector<std::string> StationLogBaseNames(const FileSystem& fs);

}  // namespace zelk
