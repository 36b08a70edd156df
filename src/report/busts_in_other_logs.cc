/*
 * Judges which report lines concern a station and appends to a report the section that quotes
 * them. AppendBustsFoundInOtherLogs gathers the lines in listing order and hands them to
 * AppendBustsFoundSection, which counts them and writes the file. Neither looks for a section
 * already there, so a caller asks HasBustsFoundSection first; without that, a second run would add
 * a second section.
 */
#include "report/busts_in_other_logs.h"

#include <vector>

#include "platform/exit.h"
#include "platform/text_file.h"
#include "report/report_files.h"
#include "report/report_texts.h"
#include "report/section_heading.h"
#include "report/valid_qsos.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

bool Holds(std::string_view line, std::string_view piece) {
  return line.find(piece) != std::string_view::npos;
}

// "Number of busts found in other logs = 5 (2.5%)": the share of the valid
// QSOs, 0.0 without any.
std::string CountLine(int matches, int32_t valid_qsos) {
  // 5 lines against 200 valid QSOs give 5 * 100 / 200 = 2.5; a zero or negative figure skips the
  // division.
  const double share = valid_qsos <= 0 ? 0.0 : double(matches) * 100 / double(valid_qsos);
  return std::string(kBustsFoundCount) + std::to_string(matches) + " (" +
         FormatReal(share, 3, 1) + "%)";
}

}  // namespace

bool ConcernsStation(std::string_view line, std::string_view call) {
  const std::string c(call);
  if (Holds(line, c + std::string(kIsADupe))) return true;
  if (Holds(line, kCorrect) && Holds(line, c + ".")) return true;
  // The blanks keep Q1AAA from matching inside Q1AAAB; a call that ends the line has no blank
  // behind it and is left to the last-word rule.
  if (Holds(line, " " + c + " ") && !Holds(line, kCallsWithSame)) return true;
  return LastWord(line) == call && Holds(line, kQSONumber);
}

bool HasBustsFoundLine(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (Contains(Cut(line, kShortText), kBustsFound)) return true;
  return false;
}

bool HasBustsFoundSection(const FileSystem& fs, std::string_view path) {
  std::vector<std::string> lines;
  return OpenTextRead(fs, path, lines) && HasBustsFoundLine(lines);
}

std::string AppendBustsFoundSection(FileSystem& fs, std::string_view path,
                                    const std::vector<std::string>& quoted) {
  // The report is written again whole, its new section at the end, and moved
  // into place in one step: a stop or a full disk never leaves a section cut
  // short, which would count as done.
  const std::string report_name = fs.StoredName(path);
  std::string report;
  // A missing file leaves the text empty and is created below, but one that exists and cannot be
  // read has to throw, or the write would replace it with the bare section.
  if (fs.Exists(report_name) && !fs.ReadFile(report_name, report))
    throw IoFailure{report_name, "cannot read file", LastSystemError()};
  TextBuffer section;
  // Ends a last line that has no line end, so that the heading starts on a line of its own.
  section.Line();
  WriteSectionHeading(section, kBustsFoundHeading);
  section.Line("The following information shows contacts you made that were removed from the")
      .Line("other station's log.  These are not deducted from your score.  They are listed")
      .Line("for your information only.")
      .Line();
  for (const std::string& line : quoted) section.Line(line);
  section.Line().Line(CountLine(int(quoted.size()), ValidQSOsIn(SplitLines(report))));
  fs.WriteFile(report_name, report + section.Text());
  return section.Text();
}

void AppendBustsFoundInOtherLogs(FileSystem& fs, std::string_view call,
                                 std::string_view path) {
  std::vector<std::string> quoted;
  for (const ReportFile& other : ListReportFiles(fs, false)) {
    // Compares calls, not file names, so a second report of the same call is skipped too.
    if (other.call == call) continue;
    std::vector<std::string> lines;
    if (!OpenTextRead(fs, ReportPath(other), lines)) continue;
    for (const std::string& full : lines) {
      const std::string_view line = Cut(full, kLongText);
      if (ConcernsStation(line, call)) quoted.push_back(other.call + ": " + std::string(line));
    }
  }
  AppendBustsFoundSection(fs, path, quoted);
}

}  // namespace zelk
