#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/shell/command_dialogue.h"
#include "commands/shell/typed_output.h"
#include "console/dialogue.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The operator text of the log's first line that begins with "OPERATOR"
// (so an OPERATORS line too): everything after its first ":", NULs
// removed, trimmed; empty when the log has no such line.
std::string OperatorText(const std::vector<std::string>& lines) {
  for (const std::string& whole : lines) {
    std::string_view line = Cut(whole, kLongText);
    if (!line.starts_with("OPERATOR")) continue;
    std::string text;
    for (char ch : TextAfter(line, ":"))
      if (ch != '\0') text += ch;
    TrimLeft(text);
    TrimRight(text);
    return text;
  }
  return {};
}

}  // namespace

void GuestOpList(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitleAndText(c, "GUEST OP LIST",
                   {"Generates a list of logs that have an OPERATOR different than the root call",
                    "of the log.  Saves the results to a file.", ""});
  const std::string file_name = AskLine(c, "Enter filename to save results to (none to abort) : ");
  if (file_name.empty()) return;
  std::optional<TextWriter> file = OpenTypedOutput(c, p.fs, file_name);
  if (!file) return;
  for (const std::string& name : StationLogBaseNames(p.fs)) {
    const std::string call(Cut(name, kShortText));
    std::vector<std::string> lines;
    if (!OpenTextRead(p.fs, CallFileName(kCabrilloLogDirectory, call, ".log"), lines)) continue;
    const std::string operators = OperatorText(lines);
    if (operators.empty() || operators == call) continue;
    const std::string line = call + " (" + operators + ")";
    s.WriteLine(line);
    file->Line(line);
  }
  file->Close();
  s.WriteLine("Results saved in " + file_name);
  PressAnyKey(c);
}

}  // namespace zelk
