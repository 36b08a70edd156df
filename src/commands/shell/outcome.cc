/*
 * Shows a command's closing line and repeats it on the menu, with Session::last_outcome holding
 * the text between the two.
 */
#include "commands/shell/outcome.h"

namespace zelk {

void ShowOutcome(Session& p, std::string line) {
  Screen& s = p.console.screen();
  if (s.Column() != 1) s.NewLine();
  s.SetColour(kYellow);
  s.WriteLine(line);
  // Moved after the drawing, which still needs the text.
  p.last_outcome = std::move(line);
}

void WriteLastOutcome(Session& p) {
  if (p.last_outcome.empty()) return;
  Screen& s = p.console.screen();
  s.SetColour(kYellow);
  s.WriteLine(p.last_outcome);
  s.NewLine();
}

}  // namespace zelk
