#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "logs/cabrillo_log_files.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"

namespace zelk {
namespace {

// The finding of the file's first line end: a line feed without a carriage
// return before it, or a carriage return without a line feed after it (a
// log of CR-only line ends, which the conversion repairs too); empty for
// CR LF or for a file without any line end.
std::string FirstLineEndFinding(std::string_view bytes) {
  const size_t end = bytes.find_first_of("\r\n");
  if (end == std::string_view::npos) return {};
  if (bytes[end] == '\n') return " is missing a carriage return.";
  if (end + 1 == bytes.size() || bytes[end + 1] != '\n') return " is missing a line feed.";
  return {};
}

}  // namespace

void FindMissingCarriageReturns(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(c, "FIND MISSING CARRIAGE RETURNS",
                   {"Sometimes, UNIX guys only have OAh at the end of a line instead of the ODh",
                    "OAh that DOS likes to see.  If this happens, the first QSO will be ignored.",
                    ""});
  if (!AskOkayToProceedLeavingAnswer(c)) return;
  s.NewLine();
  TextWriter problems = OpenTextAppend(p.fs, kProblemFile);
  for (const std::string& file : StationLogFiles(p.fs)) {
    std::string bytes;
    const std::string name = std::string(kCabrilloLogDirectory) + "\\" + file;
    if (!p.fs.ReadFile(name, bytes)) throw IoFailure{name, "cannot read file", LastSystemError()};
    s.ClearLine();
    s.Write(file);
    const std::string finding = FirstLineEndFinding(bytes);
    if (finding.empty()) continue;
    const std::string line = file + finding;
    s.ClearLine();
    s.WriteLine(line);
    problems.Line(line);
  }
  problems.Close();
  PressAnyKey(c);
}

}  // namespace zelk
