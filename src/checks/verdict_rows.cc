#include "checks/verdict_rows.h"

#include <vector>

#include "checks/exchange_check.h"
#include "logs/minute_clock.h"
#include "program.h"
#include "text/csv.h"
#include "text/strings.h"

namespace zelk {
namespace {

std::string Trimmed(std::string_view name) {
  std::string text(name);
  TrimLeft(text);
  TrimRight(text);
  return text;
}

// A zone as its number, a society as its text, nothing when none was logged.
std::string Exchange(int8_t zone, std::string_view society) {
  if (!society.empty()) return std::string(society);
  return zone == -1 ? "" : std::to_string(zone);
}

bool Counted(const QSORecord& qso) {
  return qso.status == QSOStatus::QSOValid && qso.qso_points > 0;
}

// The call or exchange a check named as the correct one.
std::string Correct(const Program& p, const QSORecord& qso, const QSOFinding& note) {
  if (qso.status == QSOStatus::QSOBadCall) return note.correct_call;
  if (qso.status == QSOStatus::QSOBadExchange) {
    // The exchange check's "should be": the database's exchange.
    const DatabaseExchange e = LookUpExchange(p, qso.call);
    return Exchange(e.zone, e.society);
  }
  return "";
}

std::string Row(const Program& p, int index, const QSORecord& qso, const QSOFinding& note) {
  const bool penalised =
      qso.status == QSOStatus::QSOBadCall || qso.status == QSOStatus::QSONotInLog;
  return CsvRow({
      std::to_string(index + 1),
      Trimmed(BandName(qso.band)),
      Trimmed(ModeName(qso.mode)),
      std::to_string(qso.frequency),
      DateOfMinute(p.dates, qso.minute),
      TimeOfMinute(qso.minute),
      qso.call.str(),
      Exchange(qso.sent_zone, qso.sent_society),
      Exchange(qso.received_zone, qso.received_society),
      std::string(VerdictStatus(qso, note)),
      Counted(qso) ? "yes" : "no",
      penalised ? "1" : "0",
      Correct(p, qso, note),
      note.found_in_other_log ? note.other_call.str() : "",
      note.found_in_other_log ? std::to_string(note.other_minute) : "",
      std::to_string(Counted(qso) ? qso.qso_points : 0),
  });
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
  static const QSOFinding kNone;
  for (int i = 0; i < p.lists.qso_list_count; ++i) {
    const size_t at = size_t(i);
    const QSOFinding& note = at < p.findings.qsos.size() ? p.findings.qsos[at] : kNone;
    table += Row(p, i, p.lists.qso_list[at], note);
  }
  return table;
}

}  // namespace zelk
