// The QSO verdicts of a Log Check Report, read back from its text: what the
// dupe, callsign, exchange and cross check sections say about single QSOs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

enum class Verdict { Dupe, BadCall, Unique, BadExchange, NotInLog };

struct VerdictLine {
  Verdict verdict = Verdict::Dupe;
  int band = 0;      // in metres: 160, 80, 40, 20, 15 or 10
  std::string call;  // as the line shows it (the root call for a bad exchange)
  int minute = -1;                          // a unique's "Time ="
  std::string received;                     // a bad exchange's received value
  std::string correct;                      // a bad call's correct call or country
  std::vector<std::string> possible_calls;  // a unique's "Possible calls :"
};

struct ReportVerdicts {
  int qsos = -1;  // "There were N calls found."
  int total_qso_points = 0;  // the last figure of the score table's TOTAL row
  std::vector<VerdictLine> lines;
};

ReportVerdicts ReadReportVerdicts(std::string_view report);

}  // namespace zelk
