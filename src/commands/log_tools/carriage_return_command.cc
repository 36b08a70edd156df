#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "logs/cabrillo_log_files.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"

namespace zelk {
namespace {

// True when the file's first line feed has no carriage return before it; a
// file without any line feed is not judged.
bool FirstLineLacksCarriageReturn(std::string_view bytes) {
  const size_t feed = bytes.find('\n');
  return feed != std::string_view::npos && (feed == 0 || bytes[feed - 1] != '\r');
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
    if (!FirstLineLacksCarriageReturn(bytes)) continue;
    const std::string line = file + " is missing a carriage return.";
    s.ClearLine();
    s.WriteLine(line);
    problems.Line(line);
  }
  problems.Close();
  PressAnyKey(c);
}

}  // namespace zelk
