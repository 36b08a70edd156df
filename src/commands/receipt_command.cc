/*
 * Writes receipts for converted logs, one call after another, until the operator gives an empty
 * answer. Each round loads the binary log into the shared lists in p, writes the receipt's head
 * from them, then passes the file's name to the dupe check and the scoring. The load has to come
 * first, because the head takes its call and count from those lists.
 */
#include <optional>

#include "checks/dupe_check.h"
#include "checks/scoring.h"
#include "commands/report_driver.h"
#include "commands/report_header.h"
#include "commands/setup_checks.h"
#include "commands/result_commands.h"
#include "console/dialogue.h"
#include "logs/qso_lists.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The receipt's head; unlike a report's, no empty line follows the exchange.
void WriteReceiptHeader(Program& p, TextWriter& receipt) {
  const std::string& call = p.lists.station_call;
  receipt.Line(ReadReportTitle(p) + " " + call);
  receipt.Line();
  receipt.Line("This is a receipt of your log - it is not your final score.");
  receipt.Line();
  receipt.Line("There were " + std::to_string(p.lists.qso_list_count) +
               " entries found in your log - including dupes.");
  receipt.Line("Your full callsign is = " + call);
  WriteExchangeLines(p, receipt);
}

}  // namespace

void GenerateReceipt(Program& p) {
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
    // The file is looked up under the root call, while the head prints the station call of the
    // loaded log, so the two can differ.
    const std::string call(CutCall(RootCall(answer)));
    if (!p.fs.Exists(std::string(kBinaryLogDirectory) + "\\" + call + ".bwr")) {
      // A missing or unreadable binary log sends the operator back to the question; a receipt that
      // cannot be created ends the command with IoFailure.
      ReportNoLogFound(p, call);
      continue;
    }
    if (!LoadLogIntoQSOArray(p, call)) {
      ShowError(p.console, "I was unable to load in the binary file for this log.");
      continue;
    }
    const std::string receipt_file = ReceiptFileName(call);
    std::optional<TextWriter> receipt = OpenTextWrite(p.fs, receipt_file);
    // The receipt's first write is where a directory removed meanwhile shows.
    if (!receipt) throw IoFailure{receipt_file, "cannot create file"};
    WriteReceiptHeader(p, *receipt);
    // Closed before the next steps, since DupeCheck and ScoreLog are given the file's name and not
    // this open writer.
    receipt->Close();
    s.WriteLine("There were " + std::to_string(p.lists.qso_list_count) + " calls found.");
    DupeCheck(p, receipt_file);
    ScoreLog(p, receipt_file, call, ScoreForm::kReceipt);
  }
}

}  // namespace zelk
