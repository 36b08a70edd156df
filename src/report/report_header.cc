/*
 * Writes the report's opening lines into the caller's buffer; the exchange lines are a separate
 * step that can be written alone.
 */
#include "report/report_header.h"

#include "report/report_texts.h"

namespace zelk {

std::string CentreTitle(std::string_view title) {
  const size_t width = title.size() / 2 + 37;
  // The sizes are unsigned, so a long title needs the test: length 80 gives width 77, and 77 - 80
  // would wrap to a huge count.
  std::string centred(width > title.size() ? width - title.size() : 0, ' ');
  centred += title;
  return centred;
}

void WriteOwnExchange(TextBuffer& out, const OwnExchange& exchange) {
  if (exchange.sent_zone <= 0) {
    // The society goes before the zone because ReadCheckedFigures stops looking for either once it
    // has a zone.
    out.Line(std::string(kSentSociety) + exchange.sent_society);
    out.Line(std::string(kScoringZone) + std::to_string(exchange.scoring_zone));
  } else {
    out.Line(std::string(kSentZone) + std::to_string(exchange.sent_zone));
  }
}

std::string FullCallsignLine(std::string_view call) {
  return "Your " + std::string(kFullCallsign) + " is = " + std::string(call);
}

void WriteReportHead(TextBuffer& report, const ReportHead& head, bool one_log_form) {
  report.Line(head.title + " " + head.call);
  if (one_log_form) report.Line();
  for (const std::string& line : head.intro) report.Line(line);
  report.Line("There were " + std::to_string(head.qso_count) + " calls found.");
  report.Line(FullCallsignLine(head.call));
  WriteOwnExchange(report, head.exchange);
  report.Line();
}

}  // namespace zelk
