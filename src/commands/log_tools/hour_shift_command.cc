#include <filesystem>

#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/log_tools/hour_shift_line.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "logs/cabrillo.h"
#include "platform/text_file.h"

namespace zelk {
namespace {

// True when both names find one existing file (in any spelling, through
// any path).
bool SameFile(const FileSystem& fs, std::string_view first, std::string_view second) {
  const auto a = fs.Find(first);
  const auto b = fs.Find(second);
  std::error_code ignored;
  return a && b && std::filesystem::equivalent(*a, *b, ignored);
}

}  // namespace

void HourShift(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(c, "HOUR SHIFT",
                   {"This routine will move the times/dates in a Cabrillo log by some number of",
                    "hours.", ""});
  const std::string input = AskLine(c, "Name of input file : ");
  if (input.empty()) return;
  const std::string output = AskLine(c, "Name of Output file : ");
  if (output.empty()) return;
  std::vector<std::string> lines;
  if (!OpenTextRead(p.fs, input, lines)) {
    ShowError(c, "Unable to find " + input);
    PressAnyKey(c);
    return;
  }
  // Writing over the input would lose the log being shifted.
  if (SameFile(p.fs, input, output)) {
    ShowError(c, "The output file must not be the input file.");
    PressAnyKey(c);
    return;
  }
  if (!p.fs.CanCreate(output)) {
    ShowError(c, "Unable to open " + output + " for output.");
    PressAnyKey(c);
    return;
  }
  const int hours = AskInteger16(c, "Enter number of hours to add (use - to subtract) : ");
  const FieldPositions positions =
      lines.empty() ? FieldPositions{} : PositionsFromFirstLine(lines.front());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (ShiftQSOLine(lines, i, positions, hours)) continue;
    ShowWholeError(c, "Bad date or time in line " + std::to_string(i + 1) + ": " + lines[i]);
    PressAnyKey(c);
    return;
  }
  std::string shifted;
  for (const std::string& line : lines) shifted.append(line).append("\r\n");
  // Written only now that the whole log is shifted, and in one step: a
  // refusal leaves the named file as it was.
  p.fs.WriteFile(output, shifted);
}

}  // namespace zelk
