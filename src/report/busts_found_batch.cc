#include "report/busts_found_batch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/text_file.h"
#include "report/busts_in_other_logs.h"
#include "report/report_files.h"
#include "report/report_texts.h"
#include "text/strings.h"

namespace zelk {
namespace {

// A line of a report that concerns a station.
struct QuotedLine {
  size_t report = 0;  // position of the report in directory order
  size_t line = 0;    // position of the line in the report
  std::string text;   // cut to 255 characters
};

// The calls whose lines are kept and, for each, the lines that concern it.
struct CallLines {
  std::unordered_set<std::string> wanted;
  size_t longest = 0;            // at least the longest wanted call
  bool blank_in_a_call = false;  // true when a wanted call may hold a blank
  std::unordered_map<std::string, std::vector<QuotedLine>> lines;
};

bool Holds(std::string_view line, std::string_view piece) {
  return line.find(piece) != std::string_view::npos;
}

// Every wanted call that a line could concern: for each of the four match
// rules, the texts standing where the rule puts the call. Each is then
// confirmed with ConcernsStation, so these need only include every match.
std::vector<std::string> Candidates(std::string_view line, const CallLines& calls) {
  std::vector<std::string> found;
  auto consider = [&](std::string_view text) {
    if (text.empty() || text.size() > calls.longest) return;
    const std::string call(text);
    if (calls.wanted.contains(call) &&
        std::find(found.begin(), found.end(), call) == found.end())
      found.push_back(call);
  };
  // The texts that end where `end` begins (call + " is a dupe", call + ".").
  auto ending_at = [&](size_t end) {
    for (size_t length = 1; length <= std::min(end, calls.longest); ++length)
      consider(line.substr(end - length, length));
  };
  for (size_t at = line.find(kIsADupe); at != std::string_view::npos;
       at = line.find(kIsADupe, at + 1))
    ending_at(at);
  if (Holds(line, kCorrect))
    for (size_t at = line.find('.'); at != std::string_view::npos; at = line.find('.', at + 1))
      ending_at(at);
  if (!Holds(line, kCallsWithSame)) {
    for (size_t open = line.find(' '); open != std::string_view::npos;
         open = line.find(' ', open + 1)) {
      // " " + call + " ": without blanks in the calls, the next blank closes it.
      for (size_t close = line.find(' ', open + 1);
           close != std::string_view::npos && close - open - 1 <= calls.longest;
           close = line.find(' ', close + 1)) {
        consider(line.substr(open + 1, close - open - 1));
        if (!calls.blank_in_a_call) break;
      }
    }
  }
  if (Holds(line, kQSONumber)) consider(LastWord(line));
  return found;
}

// Indexes `lines` of report `report`, numbered from `first` on.
void IndexLines(CallLines& calls, size_t report, const std::vector<std::string>& lines,
                size_t first) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = Cut(lines[i], kLongText);
    for (const std::string& call : Candidates(line, calls))
      if (ConcernsStation(line, call))
        calls.lines[call].push_back({report, first + i, std::string(line)});
  }
}

}  // namespace

int AppendBustsFoundToAllReports(FileSystem& fs,
                                 const std::function<void(const std::string&)>& on_report) {
  const std::vector<ReportFile> reports = ListReportFiles(fs, false);
  // Which calls get a section is known only once every report was read, so
  // the one reading pass indexes the lines for every report's call and then
  // drops those of the calls that get none.
  CallLines index;
  for (const ReportFile& report : reports) {
    index.wanted.insert(report.call);
    index.longest = std::max(index.longest, report.call.size());
    index.blank_in_a_call |= report.call.find(' ') != std::string::npos;
  }
  std::vector<bool> has_section;
  std::vector<size_t> line_counts;  // of each report as first read
  std::unordered_set<std::string> getting_section;
  for (size_t r = 0; r < reports.size(); ++r) {
    std::vector<std::string> lines;  // none when unreadable: then no section either
    OpenTextRead(fs, ReportPath(reports[r]), lines);
    line_counts.push_back(lines.size());
    has_section.push_back(HasBustsFoundLine(lines));
    if (!has_section.back()) getting_section.insert(reports[r].call);
    IndexLines(index, r, lines, 0);
  }
  std::erase_if(index.lines, [&](const auto& entry) {
    return !getting_section.contains(entry.first);
  });
  index.wanted = std::move(getting_section);
  int given = 0;
  for (size_t r = 0; r < reports.size(); ++r) {
    const std::string& call = reports[r].call;
    on_report(call);
    if (has_section[r]) continue;
    std::vector<QuotedLine>& concerning = index.lines[call];
    // Lines of sections added in this run were found after the first pass.
    std::stable_sort(concerning.begin(), concerning.end(),
                     [](const QuotedLine& a, const QuotedLine& b) {
                       return a.report != b.report ? a.report < b.report : a.line < b.line;
                     });
    std::vector<std::string> quoted;
    for (const QuotedLine& line : concerning) {
      const std::string& other = reports[line.report].call;
      if (other != call) quoted.push_back(other + ": " + line.text);
    }
    const std::string section = AppendBustsFoundSection(fs, ReportPath(reports[r]), quoted);
    // The later reports see the new section too. It begins with a line end,
    // so the lines read before (a last one without a line end included)
    // stay as they were and the section's lines follow them (its first,
    // empty one concerns no call).
    IndexLines(index, r, SplitLines(section), line_counts[r]);
    ++given;
  }
  return given;
}

}  // namespace zelk
