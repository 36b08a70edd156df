/*
 * Gathers the title, introduction, QSO count and own exchange of the loaded log into a ReportHead
 * and hands it to WriteReportHead for the text. Both text files are read through ReportTextLines,
 * and the overloads without HeadFileTexts pass an empty one, so they read the files afresh on each
 * call.
 */
#include "commands/reports/report_header.h"

#include <vector>

#include "commands/shell/session.h"
#include "console/dialogue.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "report/report_header.h"
#include "text/strings.h"

namespace zelk {
namespace {

// Entry 0 is taken without a look at the count, so the log must already be loaded with at least
// one QSO.
OwnExchange OwnExchangeOf(const Session& p) {
  const QSORecord& first = p.lists.qso_list[0];
  return {first.sent_zone, first.sent_society.str(),
          GetITUZone(p.reference.countries, p.lists.station_call)};
}

}  // namespace

const std::vector<std::string>* ReportTextLines(Session& p, HeadFileTexts& texts,
                                                std::string_view name) {
  std::optional<std::vector<std::string>>& slot =
      name == kTitleFile ? texts.title : texts.intro;
  if (!slot) {
    std::vector<std::string> lines;
    if (!OpenTextRead(p.fs, name, lines)) return nullptr;
    slot = std::move(lines);
  }
  // Points into texts, so it lasts only until the caller drops or resets them.
  return &*slot;
}

std::string ReadReportTitle(Session& p) {
  HeadFileTexts texts;
  return ReadReportTitle(p, texts);
}

std::string ReadReportTitle(Session& p, HeadFileTexts& texts) {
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
      // The answer is not put into texts: the next report finds it by reading the saved file. If
      // the file cannot be opened, this report still gets the title.
      file->Line(title);
      file->Close();
    }
  }
  return CentreTitle(title);
}

void WriteReportHeader(Session& p, TextBuffer& report, bool one_log_form) {
  HeadFileTexts texts;
  WriteReportHeader(p, report, one_log_form, texts);
}

void WriteReportHeader(Session& p, TextBuffer& report, bool one_log_form, HeadFileTexts& texts) {
  ReportHead head;
  head.title = ReadReportTitle(p, texts);
  head.call = p.lists.station_call;
  if (const std::vector<std::string>* intro = ReportTextLines(p, texts, kIntroFile))
    head.intro = *intro;
  head.qso_count = p.lists.qso_list_count;
  head.exchange = OwnExchangeOf(p);
  WriteReportHead(report, head, one_log_form);
}

void WriteExchangeLines(Session& p, TextBuffer& out) { WriteOwnExchange(out, OwnExchangeOf(p)); }

}  // namespace zelk
