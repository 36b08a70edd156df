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
#include "report/section_percentage.h"
#include "text/number_format.h"

namespace zelk {
namespace {

struct Counters {
  int not_in_database = 0;
  int judged_incorrect = 0;  // busted calls and wrong countries
  int uniques = 0;
};

// What one run of the check works with besides the QSOList.
struct Run {
  Program& p;
  TextBuffer* report;  // null: no report
  Counters counters;
  // Nothing in a run changes the database, so the index found current for
  // the first unique serves the rest of the run.
  const PossibleCallIndex* possible_calls = nullptr;
};

std::string QSOPrefix(const QSORecord& qso, std::string_view call) {
  std::string prefix(BandName(qso.band));
  prefix.append(ModeName(qso.mode)).append(" ").append(call);
  return prefix;
}

// The possible calls of the call of QSO i, from the work made ahead when it
// was made on this index.
std::vector<int32_t> PossibleCallsOf(Run& run, int i, const QSORecord& qso) {
  const PossibleCallIndex& index = *run.possible_calls;
  const PreparedQSO* prepared = PreparedAt(run.p, i);
  if (prepared && !prepared->database_entry && run.p.prepared->possible_calls == &index)
    return prepared->possible_calls;
  return FindPossibleCalls(index, qso.call, qso.received_society);
}

void ListPossibleCalls(Run& run, int i, const QSORecord& qso) {
  if (!run.possible_calls)
    run.possible_calls = &CurrentPossibleCallIndex(run.p.possible_calls, run.p.database);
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
  const int16_t country = prepared && prepared->database_entry == database_index
                              ? prepared->database_country
                              : run.p.database.entries[size_t(database_index)].country;
  const int16_t logged = prepared ? GetCountryKnowing(run.p.countries, call, prepared->country)
                                  : GetCountry(run.p.countries, call, true);
  if (logged == country) return;
  SetQSOListStatus(run.p, i, QSOStatus::QSOBadCall);
  ++run.counters.judged_incorrect;
  if (!run.report) return;
  run.report->Line(QSOPrefix(qso, call) +
                   " is logged in the wrong country.  The correct country is " +
                   GetCountryID(run.p.countries, country) + ".");
  run.report->Line();
}

void JudgeUnique(Run& run, int i, const QSORecord& qso) {
  ++run.counters.uniques;
  if (QSOFinding* note = FindingOf(run.p.findings, i)) note->unique = true;
  if (run.p.settings.score_mode == ScoreMode::kCountUniques) {
    if (!run.report) return;
    run.report->Line(QSOPrefix(qso, qso.call) + " is unique.  Freq = " +
                     std::to_string(qso.frequency) +
                     "  Time = " + std::to_string(qso.minute));
    ListPossibleCalls(run, i, qso);
    run.report->Line();
    return;
  }
  if (run.report) {
    run.report->Line(QSOPrefix(qso, qso.call) +
                     " is unique and will be counted as a dupe.");
    run.report->Line();
  }
  SetQSOListStatus(run.p, i, QSOStatus::QSODupe);
}

void JudgeCall(Run& run, int i) {
  const QSORecord qso = GetQSOListQSOListEntry(run.p, i);
  if (qso.status == QSOStatus::QSODupe) return;
  if (std::optional<int> found = DatabaseLookupOfQSO(run.p, i, RootOfQSO(run.p, i, qso))) {
    JudgeCountry(run, i, qso, *found);
    return;
  }
  ++run.counters.not_in_database;
  if (std::optional<std::string> correct = FindBustedCall(run.p, qso)) {
    SetQSOListStatus(run.p, i, QSOStatus::QSOBadCall);
    ++run.counters.judged_incorrect;
    if (QSOFinding* note = FindingOf(run.p.findings, i)) note->correct_call.Set(*correct);
    if (run.report) {
      run.report->Line(QSOPrefix(qso, qso.call) +
                       " is a busted call.  The correct call is " + *correct +
                       ".");
      run.report->Line();
    }
    return;
  }
  JudgeUnique(run, i, qso);
}

void WriteSummary(TextBuffer& report, const Counters& c, int qso_count) {
  if (c.not_in_database == 0) {
    report.Line(
        "Congratulations - all of the callsigns you worked were judged to be "
        "correct.");
  } else {
    report.Line("You had " + std::to_string(c.not_in_database) +
                " calls in your log which were not found in the database of "
                "good");
    report.Write("callsigns.  ");
    if (c.not_in_database == c.judged_incorrect) {
      report.Line("All of these were judged to be busted calls and will be removed")
          .Line("from your score - along with an additional penalty of one QSO per busted")
          .Line("callsign.");
    } else if (c.judged_incorrect == 0) {
      report.Line("None of these were judged to be incorrect.");
    } else {
      report.Line(std::to_string(c.judged_incorrect) +
                  " of them have been judged to be incorrect.  These will be")
          .Line("removed from your score - along with an additional penalty of one QSO per")
          .Line("per busted callsign.");
    }
  }
  report.Line("Unique percentage = " +
              FormatReal(PercentOf(c.uniques, qso_count), 4, 1));
  report.Line();
}

}  // namespace

void CallsignCheck(Program& p, TextBuffer* report) {
  Run run{p, report, {}, nullptr};
  if (report) report->Line("CALLSIGN CHECK RESULTS").Line("----------------------");
  for (int i = 0; i < p.lists.qso_list_count; ++i) JudgeCall(run, i);
  if (report) WriteSummary(*report, run.counters, p.lists.qso_list_count);
}

}  // namespace zelk
