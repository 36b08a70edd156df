#include "commands/reports/report_header.h"

#include <vector>

#include "commands/shell/session.h"
#include "console/dialogue.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "text/strings.h"

namespace zelk {

std::string CentreTitle(std::string_view title) {
  const size_t width = title.size() / 2 + 37;
  std::string centred(width > title.size() ? width - title.size() : 0, ' ');
  centred += title;
  return centred;
}

const std::vector<std::string>* ReportTextLines(Session& p, ReportTexts& texts,
                                                std::string_view name) {
  std::optional<std::vector<std::string>>& slot =
      name == kTitleFile ? texts.title : texts.intro;
  if (!slot) {
    std::vector<std::string> lines;
    if (!OpenTextRead(p.fs, name, lines)) return nullptr;
    slot = std::move(lines);
  }
  return &*slot;
}

std::string ReadReportTitle(Session& p) {
  ReportTexts texts;
  return ReadReportTitle(p, texts);
}

std::string ReadReportTitle(Session& p, ReportTexts& texts) {
  std::string title;
  if (const std::vector<std::string>* lines = ReportTextLines(p, texts, kTitleFile)) {
    if (!lines->empty()) title = Cut((*lines)[0], kLongText);
  } else {
    ShowError(p.console, "File TITLE.DAT is missing.  This is used at top of each report.");
    p.console.screen().WriteLine("I can generate it for you if you enter the information.");
    title = AskLine(p.console, "Enter title : ");
    if (title.empty()) {
      title = "NO TITLE";
    } else if (std::optional<TextWriter> file = OpenTextWrite(p.fs, kTitleFile)) {
      file->Line(title);
      file->Close();
    }
  }
  return CentreTitle(title);
}

void WriteReportHeader(Session& p, TextBuffer& report, bool one_log_form) {
  ReportTexts texts;
  WriteReportHeader(p, report, one_log_form, texts);
}

void WriteReportHeader(Session& p, TextBuffer& report, bool one_log_form, ReportTexts& texts) {
  const std::string& call = p.lists.station_call;
  report.Line(ReadReportTitle(p, texts) + " " + call);
  if (one_log_form) report.Line();
  if (const std::vector<std::string>* intro = ReportTextLines(p, texts, kIntroFile))
    for (const std::string& line : *intro) report.Line(line);
  report.Line("There were " + std::to_string(p.lists.qso_list_count) + " calls found.");
  report.Line("Your full callsign is = " + call);
  WriteExchangeLines(p, report);
  report.Line();
}

void WriteExchangeLines(Session& p, TextBuffer& out) {
  const QSORecord& first = p.lists.qso_list[0];
  if (first.sent_zone <= 0) {
    out.Line("Your sent HQ multiplier was " + first.sent_society.str());
    out.Line("For scoring purposes, we will count you in ITU Zone " +
             std::to_string(GetITUZone(p.reference.countries, p.lists.station_call)));
  } else {
    out.Line("Your ITU zone was " + std::to_string(first.sent_zone));
  }
}

}  // namespace zelk
