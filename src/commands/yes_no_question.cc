/*
 * Turns single key reads into answers with Escape told apart.
 */
#include "commands/yes_no_question.h"

#include "console/dialogue.h"

namespace zelk {

std::optional<bool> AskYesNo(Console& c, std::string_view prompt) {
  const int key = AskYesNoOrEscape(c, prompt);
  if (key == kEscape) return std::nullopt;
  return key == 'Y';
}

bool EscapePressed(Console& c) {
  // KeyWaiting is tested first so that ReadKey need not wait; another key is consumed and lost.
  return c.keyboard().KeyWaiting() && c.keyboard().ReadKey() == kEscape;
}

}  // namespace zelk
