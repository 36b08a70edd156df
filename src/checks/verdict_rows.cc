#include "checks/verdict_rows.h"

#include <optional>
#include <vector>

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
void ExchangeField(CsvRowWriter& row, int8_t zone, std::string_view society) {
  if (!society.empty()) row.Field(society);
  else if (zone == -1) row.Field("");
  else row.Field(zone);
}

bool Counted(const QSORecord& qso) {
  return qso.status == QSOStatus::QSOValid && qso.qso_points > 0;
}

// The call or exchange a check named as the correct one.
void CorrectField(CsvRowWriter& row, const Program& p, const QSORecord& qso,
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

// The dates of the minutes' days, each worked out once for a table.
class DayDates {
 public:
  explicit DayDates(const DateTable& dates) : dates_(dates) {}
  const std::string& Of(int minute) {
    const size_t day = minute < 0 ? 0 : size_t((minute + 720) / 1440) + 1;  // 0: none
    if (day >= known_.size()) known_.resize(day + 1);
    if (!known_[day]) known_[day] = DateOfMinute(dates_, minute);
    return *known_[day];
  }

 private:
  const DateTable& dates_;
  std::vector<std::optional<std::string>> known_;
};

void AppendRow(std::string& table, const Program& p, DayDates& dates, int index,
               const QSORecord& qso, const QSOFinding& note) {
  const bool penalised =
      qso.status == QSOStatus::QSOBadCall || qso.status == QSOStatus::QSONotInLog;
  CsvRowWriter row(table);
  row.Field(index + 1)
      .Field(Trimmed(BandName(qso.band)))
      .Field(Trimmed(ModeName(qso.mode)))
      .Field(qso.frequency)
      .Field(dates.Of(qso.minute))
      .Field(TimeOfMinute(qso.minute))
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
  return CsvRow({"position", "band", "mode", "frequency", "date", "time", "call", "sent",
                 "received", "status", "counted", "penalty", "correct", "other_call",
                 "other_minute", "points"});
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
  std::string table = VerdictHeaderRow();
  table.reserve(size_t(p.lists.qso_list_count) * 96 + table.size());
  static const QSOFinding kNone;
  DayDates dates(p.dates);
  for (int i = 0; i < p.lists.qso_list_count; ++i) {
    const size_t at = size_t(i);
    const QSOFinding& note = at < p.findings.qsos.size() ? p.findings.qsos[at] : kNone;
    AppendRow(table, p, dates, i, p.lists.qso_list[at], note);
  }
  return table;
}

}  // namespace zelk
