// The verdict table of a checked log: one row per QSO, with what the checks
// and the scoring decided about it, for the committee's spreadsheets and
// scripts (verdicts\CALL.csv).
#pragma once

#include <string>
#include <string_view>

#include "logs/qso_record.h"

namespace zelk {

struct Program;
struct QSOFinding;

// The header row: position, band, mode, frequency, date, time, call, sent,
// received, status, counted, penalty, correct, other_call, other_minute,
// points.
std::string VerdictHeaderRow();

// A QSO's status in the table: valid, dupe, bad_call, bad_exchange,
// not_in_log, unique (in both score modes) or zero_points, from its status
// and points after the scoring and the callsign check's note.
std::string_view VerdictStatus(const QSORecord& qso, const QSOFinding& note);

// The whole table of the log in the QSOList, after the checks and the
// scoring ran with notes kept (StartFindings) and the notes were settled
// (SettleFindings): the header row, then one row per QSO in the list's
// (time) order, CSV lines ended by CR LF.
std::string VerdictTable(const Program& p);

}  // namespace zelk
