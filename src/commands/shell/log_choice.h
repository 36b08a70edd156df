// The question of the commands that read every report or only the team
// stations' ones, "Do (A)ll logs or just (Z)ELK ones? ", and their walk over
// the reports it chooses.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "platform/file_system.h"
#include "report/report_files.h"

namespace zelk {

enum class LogChoice { kAllLogs, kTeamLogs };

// Asks until A, Z or Escape, then ends the line; nullopt for Escape.
std::optional<LogChoice> AskLogChoice(Console& c);

// The reports of rpt\*.rpt in directory order: the spinner turns at every
// report file, and `read` gets each one the choice takes (IsZELKStation of
// its call for the team stations) with its lines; a report that cannot be
// opened is skipped silently.
void ReadChosenReports(
    Console& c, const FileSystem& fs, LogChoice choice,
    const std::function<void(const ReportFile&, const std::vector<std::string>&)>& read);

}  // namespace zelk
