/*
 * Writes the contents of a binary log, normal or reverse, to a text file named after the call. The
 * operator picks the kind and the call, and an empty call or Escape ends the command. The counts
 * and the station call go to both screen and file, the category and the records to the file alone.
 */
#include "commands/log_tools/log_commands.h"
#include "commands/shell/typed_output.h"
#include "console/dialogue.h"
#include "logs/binary_log.h"
#include "platform/text_file.h"
#include "text/callsign.h"

namespace zelk {

void DumpBinaryLog(Session& p) {
  Console& c = p.console;
  Screen& s = c.screen();
  ShowTitle(c, "WRITE BWR or BRC FILE CONTENTS TO TEXT FILE");
  int kind;
  do {
    kind = AskChoice(c, "1 for BWR of 2 for BRC file : ");
  } while (kind != '1' && kind != '2' && kind != kEscape);
  if (kind == kEscape) return;
  s.NewLine();
  const bool reverse = kind == '2';
  const std::string call(CutCall(AskLine(
      c, reverse ? "Enter callsign of BRC file to process (none to exit) : "
                 : "Enter callsign of BWR file to process (none to exit) : ")));
  if (call.empty()) return;
  const std::string file = reverse ? ReverseLogName(call) : BinaryLogName(call);
  // Looked for before the text file is opened, so a mistyped call never reaches OpenTypedOutput.
  if (!p.fs.Exists(file)) {
    ShowError(c, "That file does not exist.");
    PressAnyKey(c);
    return;
  }
  // The name comes from the call alone: a BWR and a BRC dump of one call go to the same .TXT name.
  const std::string text_name = CallFileName("", call, ".TXT");
  std::optional<TextWriter> text = OpenTypedOutput(c, p.fs, text_name);
  if (!text) return;
  const BinaryLog log = ReadBinaryLog(p.fs, file, INT16_MAX);
  const std::string count_line = "This file has " + std::to_string(log.qso_count) + " calls in it.";
  text->Line(count_line);
  s.WriteLine(count_line);
  const std::string call_line = "Callsign for this file = " + log.station_call;
  text->Line(call_line);
  s.WriteLine(call_line);
  text->Line("CATEGORY: " + log.category);
  for (const QSORecord& record : log.records) text->Line(DumpLine(record));
  text->Close();
  s.WriteLine("File saved as " + call + ".TXT in the main subdirectory.");
  PressAnyKey(c);
}

}  // namespace zelk
