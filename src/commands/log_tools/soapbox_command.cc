#include "commands/log_tools/cabrillo_tool_commands.h"
#include "commands/shell/command_dialogue.h"
#include "console/dialogue.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kCallLimit = 20;

// The comments of one log, each on its own line, the last followed by
// " - " and the station's call and an empty line; nothing without comments.
std::string SoapboxOfLog(const std::vector<std::string>& lines, std::string call) {
  std::string text;
  bool any = false;
  for (const std::string& whole : lines) {
    std::string line(Cut(whole, kMediumText));
    std::string keyword = RemoveFirstWord(line);
    if (keyword == "CALLSIGN:") {
      // A CALLSIGN: line without a call keeps the file's call, so the
      // comments are never signed with an empty call.
      const std::string named = FirstWord(line);
      if (!named.empty()) call = Cut(named, kCallLimit);
    } else if (keyword == "SOAPBOX:") {
      TrimLeft(line);
      if (line.empty()) continue;
      if (any) text += "\r\n";
      text += line;
      any = true;
    }
  }
  if (any) text += " - " + call + "\r\n\r\n";
  return text;
}

}  // namespace

void GenerateSoapboxFile(Session& p) {
  Console& c = p.console;
  ShowTitleAndText(c, "GENERATE SOAPBOX FILE",
                   {"This routine will pull out the SOAPBOX comments from the Cabrillo logs and",
                    "save them in a file (SOAPBOX.TXT) for the results.", ""});
  if (!AskOkayToProceed(c)) return;
  std::optional<TextWriter> soapbox = OpenTextWrite(p.fs, kSoapboxFile);
  if (!soapbox) return;
  for (const std::string& name : StationLogBaseNames(p.fs)) {
    const std::string call(Cut(name, kCallLimit));
    std::vector<std::string> lines;
    if (OpenTextRead(p.fs, CallFileName(kCabrilloLogDirectory, call, ".log"), lines))
      soapbox->Write(SoapboxOfLog(lines, call));
  }
  c.screen().WriteLine("Soapbox saved in file SOAPBOX.TXT");
  soapbox->Close();
  PressAnyKey(c);
}

}  // namespace zelk
