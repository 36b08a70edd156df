// The head of every Log Check Report, made from what the caller gathered:
// the centred title line with the call, the committee's introduction, and
// the station's own exchange.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace zelk {

// Blanks in front of `title` until it is length / 2 + 37 characters long.
std::string CentreTitle(std::string_view title);

// The station's own exchange as the first QSO of its log gives it: the
// society sent and the zone it is scored in (the ITU zone of its call), or
// the zone sent when that is above 0.
struct OwnExchange {
  int sent_zone = 0;
  std::string sent_society;
  int scoring_zone = 0;
};
void WriteOwnExchange(TextBuffer& out, const OwnExchange& exchange);

// "Your full callsign is = K1ABC", which the bust review reads back.
std::string FullCallsignLine(std::string_view call);

struct ReportHead {
  std::string title;  // centred already
  std::string call;
  std::span<const std::string> intro;  // INTRO.DAT's lines; none without it
  int qso_count = 0;
  OwnExchange exchange;
};

// The header block, followed by an empty line. The one-log form (command R)
// has an empty line after the title line.
void WriteReportHead(TextBuffer& report, const ReportHead& head, bool one_log_form);

}  // namespace zelk
