// The question of the commands that read every report or only the team
// stations' ones: "Do (A)ll logs or just (Z)ELK ones? ".
#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"

namespace zelk {

enum class LogChoice { kAllLogs, kTeamLogs };

// Asks until A, Z or Escape, then ends the line; nullopt for Escape.
std::optional<LogChoice> AskLogChoice(Console& c);

// True when the log of `call` is one the choice takes (IsZELKStation for
// the team stations).
bool IsChosen(LogChoice choice, std::string_view call);

}  // namespace zelk
