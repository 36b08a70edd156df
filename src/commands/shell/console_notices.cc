/*
 * Passes the engine's notices on to the screen and keyboard. The quiet flag is tested at the top
 * of each method except Error, so a batch can run without output or key waits while error lines
 * still get through.
 */
#include "commands/shell/console_notices.h"

#include "console/dialogue.h"

namespace zelk {

void ConsoleNotices::Progress(std::string_view text) {
  if (quiet) return;
  console_.screen().Write(text);
}

void ConsoleNotices::ProgressFromStart(std::string_view text) {
  if (quiet) return;
  Screen& s = console_.screen();
  // Going back to column 1 of the current row lets a new progress text overwrite the last one in
  // place.
  s.GotoXY(1, s.Row());
  s.Write(text);
}

void ConsoleNotices::ClearProgress() {
  if (quiet) return;
  console_.screen().ClearLine();
}

void ConsoleNotices::Result(std::string_view text) {
  if (quiet) return;
  Screen& s = console_.screen();
  s.GotoXY(1, s.Row());
  s.SetColour(kCyan);
  s.WriteLine(text);
}

void ConsoleNotices::LineFromStart(std::string_view text) {
  if (quiet) return;
  Screen& s = console_.screen();
  s.GotoXY(1, s.Row());
  s.WriteLine(text);
}

void ConsoleNotices::Line(std::string_view text) {
  if (quiet) return;
  console_.screen().WriteLine(text);
}

void ConsoleNotices::BlankLine() {
  if (quiet) return;
  console_.screen().NewLine();
}

void ConsoleNotices::CheckColour() {
  if (quiet) return;
  console_.screen().SetColour(kCyan);
}

void ConsoleNotices::Error(std::string_view text) { ShowError(console_, text); }

void ConsoleNotices::Stop(const StopNotice& stop) {
  if (quiet) return;
  ShowError(console_, stop.message);
  // Message, beep and key wait come in this order, so the operator can read the reason before a
  // key is awaited.
  if (stop.beep) MorseBeep(console_);
  if (stop.wait_for_key) PressAnyKey(console_);
}

KeyWait ConsoleNotices::WaitForKey() {
  if (quiet) return KeyWait::kGoOn;
  // Pending output must reach the screen before ReadKey blocks.
  console_.screen().Flush();
  return console_.keyboard().ReadKey() == kEscape ? KeyWait::kEscape : KeyWait::kGoOn;
}

}  // namespace zelk
