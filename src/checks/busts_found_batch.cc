#include "checks/busts_found_batch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "checks/busts_in_other_logs.h"
#include "checks/report_files.h"
#include "platform/text_file.h"
#include "text/strings.h"

namespace zelk {
namespace {

// A line of a report that concerns a station.
struct QuotedLine {
  size_t report = 0;  // position of the report in directory order
  size_t line = 0;    // position of the line in the report
  std::string text;   // cut to 255 characters
};

// The calls that get a section and, for each, the lines that concern it.
struct CallLines {
  std::unordered_set<std::string> wanted;
  size_t longest = 0;            // the longest wanted call
  bool blank_in_a_call = false;  // a wanted call holding a blank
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
  for (size_t at = line.find(" is a dupe"); at != std::string_view::npos;
       at = line.find(" is a dupe", at + 1))
    ending_at(at);
  if (Holds(line, "correct"))
    for (size_t at = line.find('.'); at != std::string_view::npos; at = line.find('.', at + 1))
      ending_at(at);
  if (!Holds(line, "Calls with same ")) {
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
  if (Holds(line, "QSO #")) consider(LastWord(line));
  return found;
}

void IndexLines(CallLines& calls, size_t report, const std::vector<std::string>& lines,
                size_t from) {
  for (size_t i = from; i < lines.size(); ++i) {
    const std::string_view line = Cut(lines[i], kLongText);
    for (const std::string& call : Candidates(line, calls))
      if (ConcernsStation(line, call))
        calls.lines[call].push_back({report, i, std::string(line)});
  }
}

}  // namespace

void AppendBustsFoundToAllReports(FileSystem& fs,
                                  const std::function<void(const std::string&)>& on_report) {
  const std::vector<ReportFile> reports = ListReportFiles(fs, false);
  std::vector<bool> has_section;
  std::vector<size_t> line_counts;  // of each report as first read
  CallLines index;
  for (const ReportFile& report : reports) {
    has_section.push_back(HasBustsFoundSection(fs, ReportPath(report)));
    if (has_section.back()) continue;
    index.wanted.insert(report.call);
    index.longest = std::max(index.longest, report.call.size());
    index.blank_in_a_call |= report.call.find(' ') != std::string::npos;
  }
  for (size_t r = 0; r < reports.size(); ++r) {
    std::vector<std::string> lines;
    OpenTextRead(fs, ReportPath(reports[r]), lines);
    line_counts.push_back(lines.size());
    IndexLines(index, r, lines, 0);
  }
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
    AppendBustsFoundSection(fs, ReportPath(reports[r]), quoted);
    // The later reports see the new section too. It begins with a line end,
    // so the lines read before (a last one without a line end included)
    // stay as they were; only the lines after them are new.
    std::vector<std::string> lines;
    OpenTextRead(fs, ReportPath(reports[r]), lines);
    IndexLines(index, r, lines, line_counts[r]);
  }
}

}  // namespace zelk
