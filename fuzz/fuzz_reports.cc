// The readers of the reports and receipts that the later commands read back:
// every line of rpt\K1ABC.RPT as the bust-call review reads it, the score
// record and QSO points that C and P take from it, what Y looks for in it
// (its section, its valid QSOs, the lines about a station), and the claimed
// score of receipt\K1ABC.txt.
#include "checks/scoring.h"
#include "commands/shell/session.h"
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "report/busts_in_other_logs.h"
#include "report/qso_points_report.h"
#include "report/report_lines.h"
#include "report/score_record.h"
#include "report/valid_qsos.h"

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
    ConcernsStation(line, "K1ABC");
  }
  const std::vector<std::string> lines = SplitLines(bytes);
  ScoresLine(ReadScoreRecord(lines));
  QSOPointEntry points;
  ReadQSOPoints(lines, points);
  QSOPointsLine(points);
  HasBustsFoundSection(dir.fs(), "rpt\\K1ABC.RPT");
  ReadValidQSOs(dir.fs(), "rpt\\K1ABC.RPT");
  fuzz::QuietConsole quiet;
  Session program(dir.fs(), quiet.console);
  ReadClaimedScore(program, "K1ABC");
  return 0;
}
