#include "checks/dupe_check.h"
#include "checks/scoring.h"
#include "commands/reports/report_driver.h"
#include "commands/reports/report_header.h"
#include "commands/results/result_commands.h"
#include "commands/shell/setup_checks.h"
#include "console/dialogue.h"
#include "logs/qso_list_loaders.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "report/report_header.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The receipt's head; unlike a report's, no empty line follows the exchange.
void WriteReceiptHeader(Session& p, TextBuffer& receipt) {
  const std::string& call = p.lists.station_call;
  receipt.Line(ReadReportTitle(p) + " " + call);
  receipt.Line();
  receipt.Line("This is a receipt of your log - it is not your final score.");
  receipt.Line();
  receipt.Line("There were " + std::to_string(p.lists.qso_list_count) +
               " entries found in your log - including dupes.");
  receipt.Line(FullCallsignLine(call));
  WriteExchangeLines(p, receipt);
}

}  // namespace

void GenerateReceipt(Session& p) {
  // The scoring needs the country table; receipts go to their subdirectory.
  if (RefuseWithoutCountries(p) || RefuseWithoutDirectory(p, kReceiptDirectory)) return;
  ShowTitle(p.console, "GENERATE RECEIPT FOR ZELK LOG");
  Screen& s = p.console.screen();
  s.WriteLine("This procedure will generate a receipt for a ZELK log.  It must have been");
  s.WriteLine("successfully converted to a binary (.BWR) file first.");
  s.NewLine();
  for (;;) {
    const std::string answer = std::string(CutCall(UpperCase(
        AskLine(p.console, "Call of log for receipt (none to exit) : "))));
    if (answer.empty()) return;
    const std::string call(CutCall(RootCall(answer)));
    // A call without a root call names no station: the answer is named.
    if (call.empty() || !p.fs.Exists(CallFileName(kBinaryLogDirectory, call, ".bwr"))) {
      ReportNoLogFound(p, call.empty() ? answer : call);
      continue;
    }
    if (!LoadLogIntoQSOArray(p, call)) {
      ShowError(p.console, "I was unable to load in the binary file for this log.");
      continue;
    }
    // Built whole, then written in one step, as the reports are.
    TextBuffer receipt;
    WriteReceiptHeader(p, receipt);
    s.WriteLine("There were " + std::to_string(p.lists.qso_list_count) + " calls found.");
    DupeCheck(p, &receipt);
    ScoreLog(p, &receipt, call, ScoreForm::kReceipt);
    p.fs.WriteFile(ReceiptFileName(call), receipt.Text());
  }
}

}  // namespace zelk
