// The head of every Log Check Report as the commands gather it: TITLE.DAT
// (asking the operator for a title without it), INTRO.DAT, the log in the
// QSOList; report/report_header.h makes the text.
#pragma once

#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace zelk {

struct Session;

// TITLE.DAT and INTRO.DAT as a batch of reports reads them: once, kept while
// the batch runs without a key wait (at a key wait the operator may have
// edited them, and the batch forgets them). A file that cannot be read is
// not kept, so each report tries it again.
struct HeadFileTexts {
  std::optional<std::vector<std::string>> title, intro;
};

// The lines of `name` (TITLE.DAT or INTRO.DAT), from `texts` when it holds
// them, else read into it; null when the file cannot be read.
const std::vector<std::string>* ReportTextLines(Session& p, HeadFileTexts& texts,
                                                std::string_view name);

// The first line of TITLE.DAT, centred. Without the file the operator is
// asked for a title, which is saved as TITLE.DAT; an empty answer gives
// "NO TITLE" and no file, so the question comes again next time.
std::string ReadReportTitle(Session& p);
std::string ReadReportTitle(Session& p, HeadFileTexts& texts);

// The station's own exchange, from the first QSO of the log in the QSOList:
// the society sent and the scoring zone of the call, or the zone sent.
void WriteExchangeLines(Session& p, TextBuffer& out);

// The header block for the log in the QSOList, followed by an empty line.
// The one-log form (command R) has an empty line after the title line.
void WriteReportHeader(Session& p, TextBuffer& report, bool one_log_form);
void WriteReportHeader(Session& p, TextBuffer& report, bool one_log_form, HeadFileTexts& texts);

}  // namespace zelk
