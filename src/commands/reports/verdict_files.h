// The verdict tables verdicts\CALL.csv, written by the report commands beside
// each report when the working directory holds a verdicts subdirectory (the
// program never creates it). Without it nothing is noted or written.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zelk {

struct Session;

// "verdicts\" + call + ".csv".
std::string VerdictFileName(std::string_view call);

// Starts the checks' notes for the log just loaded into the QSOList, when
// verdicts\ exists.
void StartVerdicts(Session& p);

// After the checks and the scoring: the table of the log in the QSOList,
// built whole and moved into place in one step, now or behind as `writes`
// tells. Nothing when no notes are kept, or when the file could not be
// created (an unsafe call).
void WriteVerdicts(Session& p, std::string_view call, FileWrites writes = FileWrites::kNow);

}  // namespace zelk
