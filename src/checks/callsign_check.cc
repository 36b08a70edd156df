/*
 * Gives each QSO of the list that is not already a dupe one verdict, in list order. JudgeCall
 * looks the call up in the database first, then asks FindBustedCall, and only then treats it as a
 * unique; the first step that answers decides. A verdict goes out as a status, as a note where the
 * QSO has a finding, and as report lines where there is a report. Run carries the counters through
 * the loop, and the summary reads them at the end.
 */
#include "checks/callsign_check.h"

#include <string>
#include <vector>

#include "checks/bad_calls.h"
#include "checks/possible_call_index.h"
#include "checks/possible_calls.h"
#include "checks/program.h"
#include "checks/root_lookups.h"
#include "platform/text_file.h"
#include "reference/country_lookup.h"
#include "report/check_sections.h"
#include "report/possible_call_lines.h"
#include "report/report_texts.h"
#include "report/section_heading.h"

namespace zelk {
namespace {

// What one run of the check works with besides the QSOList.
struct Run {
  Program& p;
  TextBuffer* report;  // null: no report
  // judged_incorrect covers wrong countries as well as busted calls, but not_in_database covers
  // only busted calls and uniques, so judged_incorrect can be the larger of the two.
  CallsignCheckCounts counters;
  // Nothing in a run changes the database, so the index found current for
  // the first unique serves the rest of the run.
  const PossibleCallIndex* possible_calls = nullptr;
};

// The possible calls of the call of QSO i, from the work made ahead when it
// was made on this index.
std::vector<int32_t> PossibleCallsOf(Run& run, int i, const QSORecord& qso) {
  // Dereferenced unchecked: ListPossibleCalls sets the pointer before it calls this.
  const PossibleCallIndex& index = *run.possible_calls;
  const PreparedQSO* prepared = PreparedAt(run.p, i);
  // The prepared numbers are positions in the entries of one index. With another index they would
  // name other calls, so the addresses must match.
  if (prepared && !prepared->database_entry && run.p.scratch.prepared->possible_calls == &index)
    return prepared->possible_calls;
  return FindPossibleCalls(index, qso.call, qso.received_society);
}

// Needs a report; JudgeUnique returns before this call when there is none.
void ListPossibleCalls(Run& run, int i, const QSORecord& qso) {
  if (!run.possible_calls)
    run.possible_calls = &CurrentPossibleCallIndex(run.p.scratch.possible_calls, run.p.reference.database);
  const PossibleCallIndex& index = *run.possible_calls;
  std::vector<std::string_view> calls;
  for (int32_t n : PossibleCallsOf(run, i, qso)) calls.push_back(index.entries[size_t(n)].call);
  for (const std::string& line : PossibleCallLines(calls)) run.report->Line(line);
}

// A call in the database is judged by its country; a maritime mobile call
// by that of its home call.
void JudgeCountry(Run& run, int i, const QSORecord& qso, int database_index) {
  const std::string_view call = CountryCallOf(qso.call.view());
  const PreparedQSO* prepared = PreparedAt(run.p, i);
  // The country made ahead holds only if it was taken from the same database entry; otherwise it
  // is read from the entry itself.
  const int16_t country = prepared && prepared->database_entry == database_index
                              ? prepared->database_country
                              : run.p.reference.database.entries[size_t(database_index)].country;
  const int16_t logged = prepared ? GetCountryKnowing(run.p.reference.countries, call, prepared->country)
                                  : GetCountry(run.p.reference.countries, call, true);
  if (logged == country) return;
  SetQSOListStatus(run.p, i, QSOStatus::QSOBadCall);
  ++run.counters.judged_incorrect;
  const std::string correct = GetCountryID(run.p.reference.countries, country);
  if (QSOFinding* note = FindingOf(run.p.scratch.findings, i)) note->correct.Set(correct);
  if (!run.report) return;
  run.report->Line(WrongCountryLine(qso.band, qso.mode, call, correct));
  run.report->Line();
}

// The unique is counted before the score mode is looked at, so the unique percentage does not
// depend on the mode.
void JudgeUnique(Run& run, int i, const QSORecord& qso) {
  ++run.counters.uniques;
  if (QSOFinding* note = FindingOf(run.p.scratch.findings, i)) note->unique = true;
  if (run.p.settings.score_mode == ScoreMode::kCountUniques) {
    if (!run.report) return;
    run.report->Line(
        UniqueQSOLine(qso.band, qso.mode, qso.call, qso.frequency, qso.minute));
    ListPossibleCalls(run, i, qso);
    run.report->Line();
    return;
  }
  if (run.report) {
    run.report->Line(UniqueCountedAsDupeLine(qso.band, qso.mode, qso.call));
    run.report->Line();
  }
  // Reached with or without a report, since the status must change either way.
  SetQSOListStatus(run.p, i, QSOStatus::QSODupe);
}

void JudgeCall(Run& run, int i) {
  const QSORecord qso = GetQSOListQSOListEntry(run.p, i);
  if (qso.status == QSOStatus::QSODupe) return;
  if (std::optional<int> found = DatabaseLookupOfQSO(run.p, i, RootOfQSO(run.p, i, qso))) {
    JudgeCountry(run, i, qso, *found);
    return;
  }
  // Raised before the bad-call lookup, so busted calls and uniques both count as missing from the
  // database.
  ++run.counters.not_in_database;
  if (std::optional<std::string> correct = FindBustedCall(run.p, qso)) {
    SetQSOListStatus(run.p, i, QSOStatus::QSOBadCall);
    ++run.counters.judged_incorrect;
    if (QSOFinding* note = FindingOf(run.p.scratch.findings, i)) note->correct.Set(*correct);
    if (run.report) {
      run.report->Line(BustedCallLine(qso.band, qso.mode, qso.call, *correct));
      run.report->Line();
    }
    return;
  }
  JudgeUnique(run, i, qso);
}

}  // namespace

void CallsignCheck(Program& p, TextBuffer* report) {
  Run run{p, report, {}, nullptr};
  if (report) WriteSectionHeading(*report, kCallsignCheckHeading);
  for (int i = 0; i < p.lists.qso_list_count; ++i) JudgeCall(run, i);
  if (report) WriteCallsignSummary(*report, run.counters, p.lists.qso_list_count);
}

}  // namespace zelk
