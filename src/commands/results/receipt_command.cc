#include "checks/dupe_check.h"
#include "checks/scoring.h"
#include "commands/reports/report_driver.h"
#include "commands/reports/report_header.h"
#include "commands/results/result_commands.h"
#include "commands/shell/command_dialogue.h"
#include "commands/shell/outcome.h"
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

// The receipt's name as the screen shows it.
std::string ShownReceiptName(std::string_view call) {
  return std::string(kReceiptDirectory) + "\\" + std::string(call) + ".txt";
}

// Writes the receipt of the answer's log: true when it was written. `one`:
// the answer was typed for this log alone, so the screen shows its QSO
// count; for ALL it shows the receipt written.
bool WriteReceipt(Session& p, const std::string& answer, bool one) {
  const std::string call(CutCall(RootCall(answer)));
  // A call without a root call names no station: the answer is named.
  if (call.empty() || !p.fs.Exists(CallFileName(kBinaryLogDirectory, call, ".bwr"))) {
    ReportNoLogFound(p, call.empty() ? answer : call);
    return false;
  }
  if (!LoadLogIntoQSOArray(p, call)) {
    ShowError(p.console, "I was unable to load in the binary file for this log.");
    return false;
  }
  // Built whole, then written in one step, as the reports are.
  TextBuffer receipt;
  WriteReceiptHeader(p, receipt);
  Screen& s = p.console.screen();
  if (one) s.WriteLine("There were " + std::to_string(p.lists.qso_list_count) + " calls found.");
  DupeCheck(p, &receipt);
  ScoreLog(p, &receipt, call, ScoreForm::kReceipt);
  p.fs.WriteFile(ReceiptFileName(call), receipt.Text());
  if (!one) s.WriteLine("Receipt written to " + ShownReceiptName(call));
  return true;
}

// Every binary log's receipt, in directory order, names beginning with "#"
// left out; returns how many were written.
int WriteEveryReceipt(Session& p) {
  int written = 0;
  for (const std::string& name : FileBaseNames(p.fs, kBinaryLogDirectory, kBinaryLogPattern))
    written += WriteReceipt(p, name, false);
  return written;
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
  // What the command wrote, for its outcome line: the last receipt's call
  // and how many there were, and how many the last line shown counted.
  std::string last_call;
  int written = 0, shown = 0;
  for (;;) {
    const std::string answer = std::string(CutCall(UpperCase(
        AskLine(p.console, "Call of log for receipt (none to exit) : "))));
    if (answer.empty()) break;
    if (answer == "ALL") {
      const int all = WriteEveryReceipt(p);
      ShowOutcome(p, std::to_string(all) + " receipts written to " +
                         std::string(kReceiptDirectory));
      written = shown = all;
      last_call.clear();
      continue;
    }
    if (!IsCallSign(answer)) {
      ShowError(p.console, answer + " is not a call sign.");
      continue;
    }
    if (!WriteReceipt(p, answer, true)) continue;
    last_call = CutCall(RootCall(answer));
    ++written;
  }
  if (written == shown) return;
  if (written == 1 && !last_call.empty())
    ShowOutcome(p, "Receipt written to " + ShownReceiptName(last_call));
  else
    ShowOutcome(p, std::to_string(written) + " receipts written to " +
                       std::string(kReceiptDirectory));
}

}  // namespace zelk
