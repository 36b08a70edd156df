/*
 * Reports a log that a batch skips, building the text once so that screen and problem file carry
 * the same line.
 */
#include "logs/log_limit.h"

#include "logs/log_context.h"
#include "platform/text_file.h"
#include "platform/working_files.h"

namespace zelk {

std::string LogSkippedLine(std::string_view call, const LogLimitMet& limit) {
  return std::string(call) + ".log skipped: " + limit.message;
}

void SkipLogAtLimit(LogContext& p, std::string_view call, const LogLimitMet& limit) {
  const std::string line = LogSkippedLine(call, limit);
  p.notices.ClearProgress();
  p.notices.Error(line);
  // Appending keeps the lines already there, so several skipped logs can be recorded.
  TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
  problems.Line(line);
  problems.Close();
}

}  // namespace zelk
