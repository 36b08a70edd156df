#include "checks/verdict_rows.h"

#include <algorithm>

#include "checks/exchange_check.h"
#include "logs/minute_clock.h"
#include "program.h"
#include "text/csv.h"

namespace zelk {
namespace {

// A band or mode name without its padding blanks.
std::string_view Trimmed(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// A zone as its number, a society as its text, nothing when none was logged.
void ExchangeField(CsvText& row, int8_t zone, std::string_view society) {
  if (!society.empty()) row.Field(society);
  else if (zone == -1) row.Field("");
  else row.Field(zone);
}

bool Counted(const QSORecord& qso) {
  return qso.status == QSOStatus::QSOValid && qso.qso_points > 0;
}

// The call or exchange a check named as the correct one.
void CorrectField(CsvText& row, const Program& p, const QSORecord& qso,
                  const QSOFinding& note) {
  if (qso.status == QSOStatus::QSOBadCall) {
    row.Field(note.correct_call.view());
  } else if (qso.status == QSOStatus::QSOBadExchange) {
    // The exchange check's "should be": the database's exchange.
    const DatabaseExchange e = LookUpExchange(p, qso.call);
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

void AppendRow(CsvText& row, const Program& p, MinuteTexts& clock, int index,
               const QSORecord& qso, const QSOFinding& note) {
  const bool penalised =
      qso.status == QSOStatus::QSOBadCall || qso.status == QSOStatus::QSONotInLog;
  row.Field(index + 1)
      .Field(Trimmed(BandName(qso.band)))
      .Field(Trimmed(ModeName(qso.mode)))
      .Field(qso.frequency)
      .Field(clock.Date(qso.minute))
      .Field(MinuteTexts::Time(qso.minute))
      .Field(qso.call.view());
  ExchangeField(row, qso.sent_zone, qso.sent_society);
  ExchangeField(row, qso.received_zone, qso.received_society);
  row.Field(VerdictStatus(qso, note))
      .Field(Counted(qso) ? "yes" : "no")
      .Field(penalised ? "1" : "0");
  CorrectField(row, p, qso, note);
  if (note.found_in_other_log) row.Field(note.other_call.view()).Field(note.other_minute);
  else row.Field("").Field("");
  row.Field(Counted(qso) ? qso.qso_points : 0).End();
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
  CsvText table;
  table.Reserve(size_t(std::max<int>(p.lists.qso_list_count, 0)) * 96 + 256);
  AppendHeader(table);
  static const QSOFinding kNone;
  MinuteTexts clock(p.dates);
  for (int i = 0; i < p.lists.qso_list_count; ++i) {
    const size_t at = size_t(i);
    const QSOFinding& note = at < p.findings.qsos.size() ? p.findings.qsos[at] : kNone;
    AppendRow(table, p, clock, i, p.lists.qso_list[at], note);
  }
  return table.Take();
}

}  // namespace zelk
