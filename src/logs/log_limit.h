// A capacity met by one log: more QSOs than a log may hold, more distinct
// multipliers on one band than the score table has room for. That log
// cannot be handled, the others can. The engine raises it, after closing
// what it had open, instead of stopping; a batch catches it for the log,
// skips the log and goes on. Anywhere else the menus' dispatch turns it into
// the fatal stop it always was: its message as an error line, then the end.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

struct LogContext;

struct LogLimitMet {
  std::string message;  // as the fatal stop shows it
};

// "CALL.log skipped: " + the limit's message: the error line and the line
// of ZELKLOG.DAT by which a batch tells that it skipped the log.
std::string LogSkippedLine(std::string_view call, const LogLimitMet& limit);

// A batch's skip of the log of `call`: the current progress note cleared,
// then the skip line as an error line and in ZELKLOG.DAT.
void SkipLogAtLimit(LogContext& p, std::string_view call, const LogLimitMet& limit);

}  // namespace zelk
