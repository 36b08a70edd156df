// The head of every Log Check Report: the centred title line with the call,
// the committee's introduction, and the station's own exchange.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zelk {

struct Program;

// Blanks in front of `title` until it is length / 2 + 37 characters long.
std::string CentreTitle(std::string_view title);

// The first line of TITLE.DAT, centred. Without the file the operator is
// asked for a title, which is saved as TITLE.DAT; an empty answer gives
// "NO TITLE" and no file, so the question comes again next time.
std::string ReadReportTitle(Program& p);

// The station's own exchange, from the first QSO of the log in the QSOList:
// the society sent and the scoring zone of the call, or the zone sent.
void WriteExchangeLines(Program& p, TextBuffer& out);

// The header block for the log in the QSOList, followed by an empty line.
// The one-log form (command R) has an empty line after the title line.
void WriteReportHeader(Program& p, TextBuffer& report, bool one_log_form);

}  // namespace zelk
