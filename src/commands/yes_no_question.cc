#include "commands/yes_no_question.h"

#include "console/dialogue.h"

namespace zelk {

std::optional<bool> AskYesNo(Console& c, std::string_view prompt) {
  for (;;) {
    const int key = AskChoice(c, prompt);
    if (key == 'Y') return true;
    if (key == 'N') return false;
    if (key == kEscape) return std::nullopt;
  }
}

bool EscapePressed(Console& c) {
  return c.keyboard().KeyWaiting() && c.keyboard().ReadKey() == kEscape;
}

}  // namespace zelk
