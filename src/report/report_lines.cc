/*
 * Reads report lines back into values. OpenReport loads a report and NextReportLine then walks it
 * through the position kept in ReportText; the other functions take a single line and keep no
 * state. The Is functions tell what kind a line is, and the matching Read functions expect a line
 * of that kind and do not check it.
 */
#include "report/report_lines.h"

#include "platform/text_file.h"
#include "report/report_texts.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kMaxPossibleCalls = 20;

}  // namespace

bool OpenReport(const FileSystem& fs, const ReportFile& file, ReportText& text) {
  // Clears the lines and the read position of an earlier report, so the same ReportText can be
  // used again.
  text = ReportText{};
  return OpenTextRead(fs, ReportPath(file), text.lines);
}

bool NextReportLine(ReportText& text, std::string& line) {
  if (text.next >= text.lines.size()) return false;
  // The cut comes before the trim, so leading blanks count towards kLongText.
  line = Cut(text.lines[text.next++], kLongText);
  TrimLeft(line);
  return true;
}

std::string ReportWord(std::string_view line, int n) {
  std::string rest(line);
  std::string word;
  for (int i = 0; i < n; ++i) word = RemoveFirstWord(rest);
  return word;
}

bool LineHas(std::string_view line, std::string_view piece) {
  return Cut(line, kLongText).find(piece) != std::string_view::npos;
}

bool IsUniqueLine(std::string_view line) { return LineHas(line, kIsUnique); }

UniqueLine ReadUniqueLine(std::string_view line) {
  UniqueLine unique;
  const std::string band_mode = ReportWord(line, 1);
  unique.call = CutCall(ReportWord(line, 2));
  const auto has = [&](std::string_view piece) { return LineHas(band_mode, piece); };
  // Looks in the first word only, so digits in the call cannot pass for a band. A word with none
  // of the listed bands counts as 10 metres.
  unique.band = has("160") ? BandType::Band160
                : has("80") ? BandType::Band80
                : has("40") ? BandType::Band40
                : has("20") ? BandType::Band20
                : has("15") ? BandType::Band15
                            : BandType::Band10;
  unique.mode = has("CW") ? ModeType::CW : ModeType::Phone;
  std::string rest = TextAfter(line, "=");
  unique.frequency = RemoveFirstInteger(rest);
  // Searches what is left after the frequency, so this finds the second "=" of the line.
  rest = TextAfter(rest, "=");
  unique.minute = RemoveFirstInteger(rest);
  return unique;
}

std::vector<std::string> ReadPossibleCalls(std::string_view line) {
  std::vector<std::string> calls;
  if (!LineHas(line, kCallListMark)) return calls;
  std::string rest = TextAfter(line, kCallListMark);
  // Stops at kMaxPossibleCalls even when more words follow.
  while (calls.size() < kMaxPossibleCalls) {
    const std::string word = RemoveFirstWord(rest);
    if (word.empty()) break;
    calls.emplace_back(CutCall(word));
  }
  return calls;
}

bool IsFullCallsignLine(std::string_view line) { return LineHas(line, kFullCallsign); }

std::string ReadFullCallsign(std::string_view line) {
  return std::string(CutCall(LastWord(line)));
}

}  // namespace zelk
