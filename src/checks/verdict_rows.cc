#include "checks/verdict_rows.h"

#include <algorithm>

#include "checks/exchange_check.h"
#include "checks/prepared_log.h"
#include "checks/verdict_columns.h"
#include "program.h"
#include "text/csv.h"

namespace zelk {
namespace {

bool Counted(const QSORecord& qso) {
  return qso.status == QSOStatus::QSOValid && qso.qso_points > 0;
}

// The call or exchange a check named as the correct one.
void CorrectField(CsvText& row, const Program& p, int position, const QSORecord& qso,
                  const QSOFinding& note) {
  if (qso.status == QSOStatus::QSOBadCall) {
    row.Field(note.correct_call.view());
  } else if (qso.status == QSOStatus::QSOBadExchange) {
    // The exchange check's "should be": the database's exchange.
    const DatabaseExchange e = LookUpExchangeOfQSO(p, position, qso.call);
    ExchangeField(row, e.zone, e.society);
  } else {
    row.Field("");
  }
}

CsvText& AppendHeader(CsvText& row) {
  for (std::string_view column :
       {"position", "band", "mode", "frequency", "date", "time", "call", "sent", "received",
        "status", "counted", "penalty", "correct", "other_call", "other_minute", "points"})
    row.Field(column);
  return row.End();
}

// What the checks decided about the QSO: status, counted, penalty, correct,
// other_call, other_minute and points.
void AppendVerdict(CsvText& row, const Program& p, int position, const QSORecord& qso,
                   const QSOFinding& note) {
  const bool penalised =
      qso.status == QSOStatus::QSOBadCall || qso.status == QSOStatus::QSONotInLog;
  row.Field(VerdictStatus(qso, note))
      .Fields(Counted(qso) ? "yes," : "no,")
      .Fields(penalised ? "1," : "0,");
  CorrectField(row, p, position, qso, note);
  if (note.found_in_other_log) row.Field(note.other_call.view()).Field(note.other_minute);
  else row.Field("").Field("");
  row.Field(Counted(qso) ? qso.qso_points : 0).End();
}

// The fixed columns of the log in the QSOList: those the batch made ahead
// for this very log, or else `here`, made now.
const VerdictColumns& ColumnsOfQSOList(const Program& p, VerdictColumns& here) {
  const size_t count = size_t(std::max<int>(p.lists.qso_list_count, 0));
  const PreparedLog* prepared = PreparedForQSOList(p);
  if (prepared && prepared->verdict_columns && prepared->verdict_columns->ends.size() == count)
    return *prepared->verdict_columns;
  here = MakeVerdictColumns(std::span(p.lists.qso_list.data(), count), p.dates);
  return here;
}

}  // namespace

std::string VerdictHeaderRow() {
  CsvText row;
  return AppendHeader(row).Take();
}

std::string_view VerdictStatus(const QSORecord& qso, const QSOFinding& note) {
  switch (qso.status) {
    case QSOStatus::QSODupe: return note.unique ? "unique" : "dupe";
    case QSOStatus::QSOBadCall: return "bad_call";
    case QSOStatus::QSOBadExchange: return "bad_exchange";
    case QSOStatus::QSONotInLog: return "not_in_log";
    case QSOStatus::QSOValid: break;
  }
  if (note.unique) return "unique";
  // The scoring leaves a valid QSO without points only for a zero-point call.
  return qso.qso_points == 0 ? "zero_points" : "valid";
}

std::string VerdictTable(const Program& p) {
  VerdictColumns here;
  const VerdictColumns& columns = ColumnsOfQSOList(p, here);
  CsvText table;
  table.Reserve(columns.text.size() + columns.ends.size() * 40 + 256);
  AppendHeader(table);
  static const QSOFinding kNone;
  for (size_t i = 0; i < columns.ends.size(); ++i) {
    const QSOFinding& note = i < p.findings.qsos.size() ? p.findings.qsos[i] : kNone;
    AppendVerdict(table.Fields(columns.Row(i)), p, int(i), p.lists.qso_list[i], note);
  }
  return table.Take();
}

}  // namespace zelk
