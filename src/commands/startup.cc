#include "commands/startup.h"

#include "console/dialogue.h"

namespace zelk {

void StartUp(Program& p) {
  p.settings.test_mode = false;
  SetMorseSpeed(p.console, 36, 700);
  LoadDateFile(p.console, p.fs, p.dates);
  PressAnyKey(p.console);
  p.settings.score_mode = ScoreMode::kCountUniques;
  p.settings.last_command = 0;
}

}  // namespace zelk
