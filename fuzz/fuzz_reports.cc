// The readers of the reports and receipts that the later commands read back:
// every line of rpt\K1ABC.RPT as the bust-call review reads it, and the
// claimed score of receipt\K1ABC.txt.
#include "checks/scoring.h"
#include "commands/report_lines.h"
#include "fuzz_support.h"
#include "program.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestDirectory& dir = fuzz::Scratch();
  const std::string bytes(fuzz::Bytes(data, size));
  dir.Put("rpt/K1ABC.RPT", bytes);
  dir.Put("receipt/K1ABC.txt", bytes);
  ReportText text;
  fuzz::Require(OpenReport(dir.fs(), ReportFile{"K1ABC.RPT", "K1ABC"}, text));
  for (std::string line; NextReportLine(text, line);) {
    if (IsUniqueLine(line)) ReadUniqueLine(line);
    ReadPossibleCalls(line);
    if (IsFullCallsignLine(line)) ReadFullCallsign(line);
    ReportWord(line, 3);
  }
  fuzz::QuietConsole quiet;
  Program program(dir.fs(), quiet.console);
  ReadClaimedScore(program, "K1ABC");
  return 0;
}
