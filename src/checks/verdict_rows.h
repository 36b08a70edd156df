// The verdict table of a checked log: one row per QSO, with what the checks
// and the scoring decided about it, for the committee's spreadsheets and
// scripts (verdicts\CALL.csv).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/exchange_check.h"
#include "checks/qso_findings.h"
#include "checks/verdict_columns.h"
#include "logs/qso_record.h"

namespace zelk {

struct Program;

// The header row: position, band, mode, frequency, date, time, call, sent,
// received, status, counted, penalty, correct, other_call, other_minute,
// points, penalty_points.
std::string VerdictHeaderRow();

// A QSO's status in the table: valid, dupe, bad_call, bad_exchange,
// not_in_log, unique (in both score modes) or zero_points, from its status
// and points after the scoring and the callsign check's note.
std::string_view VerdictStatus(const QSORecord& qso, const QSOFinding& note);

// What the verdict table of the log in the QSOList is made of, taken once
// the checks and the scoring ran with notes kept (StartFindings) and the
// notes were settled (SettleFindings), so that another thread can write the
// table while the program goes on.
struct VerdictTableParts {
  std::shared_ptr<const VerdictColumns> columns;  // one row per QSO
  std::vector<QSORecord> qsos;                    // as the scoring left them
  std::vector<QSOFinding> notes;
  // The exchange check's "should be" (the database's exchange) of each QSO
  // with a bad exchange, by position, in order.
  std::vector<std::pair<int, DatabaseExchange>> exchanges;
};

// Takes the notes out of p.findings.
VerdictTableParts TakeVerdictTableParts(Program& p);

// The whole table: the header row, then one row per QSO in the list's
// (time) order, CSV lines ended by CR LF.
std::string VerdictTable(const VerdictTableParts& parts);

}  // namespace zelk
