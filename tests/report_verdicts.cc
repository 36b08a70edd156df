/*
 * Reads a report's text in one pass, with the current section as its state. A title line switches
 * the section, and the section decides whether a line is taken as a count, a dupe, a judged QSO or
 * the TOTAL row; a line that fits none of these is passed over. Entries are appended in report
 * order, which matters because the possible calls printed after a unique are added to the last
 * entry.
 */
#include "report_verdicts.h"

#include <sstream>

namespace zelk {
namespace {

// Header stands for the lines before the first title, and Other for what follows MULTIPLIER
// CALCULATION, where the TOTAL row is read.
enum class Section { Header, Dupes, Calls, Exchanges, Cross, Other };

Section SectionTitled(std::string_view line, Section current) {
  if (line == "DUPE CHECK RESULTS") return Section::Dupes;
  if (line == "CALLSIGN CHECK RESULTS") return Section::Calls;
  if (line == "EXCHANGE CHECK RESULTS") return Section::Exchanges;
  if (line == "CROSS CHECK RESULTS") return Section::Cross;
  if (line == "MULTIPLIER CALCULATION") return Section::Other;
  return current;
}

// The metres of a three-character band name (" 20", "160"), 0 for others.
int BandMetres(std::string_view name) {
  int metres = 0;
  for (char c : name) {
    // Blanks are skipped only before the first digit: " 20" gives 20, while "20 " gives 0.
    if (c == ' ' && metres == 0) continue;
    if (c < '0' || c > '9') return 0;
    metres = metres * 10 + (c - '0');
  }
  for (int band : {160, 80, 40, 20, 15, 10}) {
    if (metres == band) return metres;
  }
  return 0;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The lines of the callsign, exchange and cross check sections that judge a
// QSO begin with its band and mode names and a blank.
void ReadQsoLine(Section section, std::string_view line, ReportVerdicts& verdicts) {
  // The call starts at offset 7, so a shorter line has none. A line whose first three characters
  // are no band is taken as prose.
  if (line.size() < 8) return;
  VerdictLine entry;
  entry.band = BandMetres(line.substr(0, 3));
  if (entry.band == 0) return;
  std::string_view rest = line.substr(7);
  size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) return;
  entry.call = rest.substr(0, blank);
  std::string_view tail = rest.substr(blank);
  if (section == Section::Calls) {
    if (tail.starts_with(" is a busted call.") ||
        tail.starts_with(" is logged in the wrong country.")) {
      entry.verdict = Verdict::BadCall;
      // "...  The correct call is Q1AAB." or "...  The correct country is K."
      const size_t is = tail.rfind(" is ");
      // The length leaves out four characters for " is " and one for the full stop: "Q1AAB." after
      // the last " is " has six characters and five are kept.
      if (EndsWith(tail, ".") && is != std::string_view::npos)
        entry.correct = tail.substr(is + 4, tail.size() - is - 5);
    } else if (tail.starts_with(" is unique.")) {
      entry.verdict = Verdict::Unique;
      size_t time = tail.find("Time = ");
      if (time == std::string_view::npos) return;
      entry.minute = std::stoi(std::string(tail.substr(time + 7)));
    } else {
      return;
    }
  } else if (section == Section::Exchanges) {
    if (!tail.starts_with(" : ") || tail.find(" should be ") == std::string_view::npos) return;
    entry.verdict = Verdict::BadExchange;
    // In " : 07 should be 8" the marker is found at 5, so 5 - 3 = 2 characters, "07", are kept.
    entry.received = tail.substr(3, tail.find(" should be ") - 3);
  } else if (section == Section::Cross) {
    if (!EndsWith(line, " QSO not found in log.")) return;
    entry.verdict = Verdict::NotInLog;
    entry.call = rest.substr(0, rest.size() - std::string_view(" QSO not found in log.").size());
  } else {
    return;
  }
  verdicts.lines.push_back(std::move(entry));
}

}  // namespace

ReportVerdicts ReadReportVerdicts(std::string_view report) {
  ReportVerdicts verdicts;
  Section section = Section::Header;
  bool possible_calls = false;  // in the lines of a unique's possible calls
  std::istringstream lines{std::string(report)};
  std::string text;
  while (std::getline(lines, text)) {
    // getline leaves the carriage return of a CR LF line end, and SectionTitled compares whole
    // lines.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string_view line = text;
    section = SectionTitled(line, section);
    if (section == Section::Header && line.starts_with("There were ") &&
        EndsWith(line, " calls found.")) {
      verdicts.qsos = std::stoi(text.substr(11));
    } else if (section == Section::Other && line.starts_with("  TOTAL  ")) {
      verdicts.total_qso_points = std::stoi(text.substr(text.find_last_of(' ') + 1));
    } else if (section == Section::Dupes) {
      size_t at = line.find(" is a dupe on ");
      // The marker has 14 characters and the band three, hence 17. The verdict stays at its
      // default, Dupe.
      if (at != std::string_view::npos && line.size() >= at + 17) {
        VerdictLine dupe;
        dupe.band = BandMetres(line.substr(at + 14, 3));
        dupe.call = line.substr(0, at);
        verdicts.lines.push_back(std::move(dupe));
      }
    } else if (section == Section::Calls && line.starts_with("Possible calls : ")) {
      possible_calls = true;
      line.remove_prefix(17);
    } else if (possible_calls && line.empty()) {
      possible_calls = false;
    } else if (!possible_calls) {
      ReadQsoLine(section, line, verdicts);
    }
    // Runs for the line that opens the list and for those that continue it, until an empty line
    // ends it; meanwhile ReadQsoLine is not called.
    if (possible_calls && !verdicts.lines.empty() &&
        verdicts.lines.back().verdict == Verdict::Unique) {
      std::istringstream calls{std::string(line)};
      for (std::string call; calls >> call;) verdicts.lines.back().possible_calls.push_back(call);
    }
  }
  return verdicts;
}

}  // namespace zelk
