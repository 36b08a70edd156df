/*
 * Passes each kind of notice on to the console's screen, or to ShowError() for errors.
 */
#include "reference/console_notices.h"

#include "console/dialogue.h"

namespace zelk {

void ConsoleNotices::Progress(std::string_view text) { console_.screen().Write(text); }

void ConsoleNotices::Result(std::string_view text) {
  Screen& s = console_.screen();
  // Back to column 1, so the result overwrites progress text on this row.
  s.GotoXY(1, s.Row());
  s.SetColour(kCyan);
  s.WriteLine(text);
}

void ConsoleNotices::Line(std::string_view text) { console_.screen().WriteLine(text); }

void ConsoleNotices::Error(std::string_view text) { ShowError(console_, text); }

}  // namespace zelk
