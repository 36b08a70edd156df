/*
 * Turns a checked log into CSV text in two stages. The first takes everything the table needs out
 * of the program: the fixed columns, copies of the QSOs, the notes and the looked-up exchanges.
 * The second writes the rows from those parts alone, so it can run while the program moves on to
 * another log. Columns, QSOs and notes are matched by row index, the exchanges by the position
 * stored with them.
 */
#include "checks/verdict_rows.h"

#include <algorithm>

#include "checks/exchange_check.h"
#include "checks/prepared_log.h"
#include "checks/program.h"
#include "checks/verdict_columns.h"
#include "text/csv.h"

namespace zelk {
namespace {

// Decides both the counted and the points column, so a QSO that is not valid shows 0 points
// whatever its record holds.
bool Counted(const QSORecord& qso) {
  return qso.status == QSOStatus::QSOValid && qso.qso_points > 0;
}

// The call or exchange a check named as the correct one: for a bad
// exchange, `exchange`.
void CorrectField(CsvText& row, const QSORecord& qso, const QSOFinding& note,
                  const DatabaseExchange* exchange) {
  // Each branch has to fill the one `correct` field, even with nothing, or the later columns would
  // shift.
  if (qso.status == QSOStatus::QSOBadCall) {
    row.Field(note.correct.view());
  } else if (qso.status == QSOStatus::QSOBadExchange && exchange) {
    ExchangeField(row, exchange->zone, exchange->society);
  } else {
    row.Field("");
  }
}

// The first nine names must match the order of the fixed columns, the last eight that of
// AppendVerdict.
CsvText& AppendHeader(CsvText& row) {
  for (std::string_view column :
       {"position", "band", "mode", "frequency", "date", "time", "call", "sent", "received",
        "status", "counted", "penalty", "correct", "other_call", "other_minute", "points",
        "penalty_points"})
    row.Field(column);
  return row.End();
}

// What the checks decided about the QSO: status, counted, penalty, correct,
// other_call, other_minute, points and penalty_points.
void AppendVerdict(CsvText& row, const QSORecord& qso, const QSOFinding& note,
                   const DatabaseExchange* exchange) {
  // A bad exchange loses the QSO but carries no penalty, so it gets 0 here.
  const bool penalised =
      qso.status == QSOStatus::QSOBadCall || qso.status == QSOStatus::QSONotInLog;
  row.Field(VerdictStatus(qso, note))
      .Fields(Counted(qso) ? "yes," : "no,")
      .Fields(penalised ? "1," : "0,");
  CorrectField(row, qso, note, exchange);
  // Left empty rather than 0 when there is no other QSO, since 0 is also a minute.
  if (note.found_in_other_log) row.Field(note.other_call.view()).Field(note.other_minute);
  else row.Field("").Field("");
  row.Field(Counted(qso) ? qso.qso_points : 0).Field(note.penalty_points).End();
}

// The fixed columns of the log in the QSOList: those the batch made ahead
// for this very log, or else made now.
std::shared_ptr<const VerdictColumns> ColumnsOfQSOList(const Program& p, size_t count) {
  const PreparedLog* prepared = PreparedForQSOList(p);
  // Columns with another number of rows are not used: VerdictTable takes its row count from them
  // and indexes the QSOs by it.
  if (prepared && prepared->verdict_columns && prepared->verdict_columns->ends.size() == count)
    return prepared->verdict_columns;
  return std::make_shared<VerdictColumns>(
      MakeVerdictColumns(std::span(p.lists.qso_list.data(), count), p.dates));
}

}  // namespace

std::string VerdictHeaderRow() {
  CsvText row;
  return AppendHeader(row).Take();
}

// The unique note changes only dupes and valid QSOs; a bad call stays bad_call. It is also looked
// at before the points, so a unique QSO with 0 points is unique, not zero_points.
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

VerdictTableParts TakeVerdictTableParts(Program& p) {
  // A negative count would become a huge size_t, so it is raised to 0 first.
  const size_t count = size_t(std::max<int>(p.lists.qso_list_count, 0));
  VerdictTableParts parts;
  parts.columns = ColumnsOfQSOList(p, count);
  parts.qsos.assign(p.lists.qso_list.begin(), p.lists.qso_list.begin() + long(count));
  parts.notes = std::move(p.scratch.findings.qsos);
  // A moved-from vector has no promised contents, so it is emptied explicitly.
  p.scratch.findings.qsos.clear();
  // Looked up now because it needs the program; going up by position gives the order VerdictTable
  // relies on.
  for (size_t i = 0; i < count; ++i)
    if (parts.qsos[i].status == QSOStatus::QSOBadExchange)
      parts.exchanges.emplace_back(int(i), LookUpExchangeOfQSO(p, int(i), parts.qsos[i].call));
  return parts;
}

std::string VerdictTable(const VerdictTableParts& parts) {
  const VerdictColumns& columns = *parts.columns;
  CsvText table;
  table.Reserve(columns.text.size() + columns.ends.size() * 40 + 256);
  AppendHeader(table);
  // Stands in for rows beyond the end of the notes.
  static const QSOFinding kNone;
  auto exchange = parts.exchanges.begin();
  for (size_t i = 0; i < columns.ends.size(); ++i) {
    const QSOFinding& note = i < parts.notes.size() ? parts.notes[i] : kNone;
    const DatabaseExchange* correct = nullptr;
    // One pass over both lists: with exchanges at 3 and 8, row 3 uses the first and moves on to
    // wait for row 8.
    if (exchange != parts.exchanges.end() && exchange->first == int(i))
      correct = &(exchange++)->second;
    // The fixed fields end in a comma, so the verdict continues the same line and ends it.
    AppendVerdict(table.Fields(columns.Row(i)), parts.qsos[i], note, correct);
  }
  return table.Take();
}

}  // namespace zelk
