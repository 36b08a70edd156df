/*
 * Runs one loop over the QSOList and leaves the search itself to a lookup function, so the same
 * counting, status changes and report lines serve any way of finding the other log. CrossCheck
 * supplies the lookup that loads logs into a CrossCheckLogs, prefers a search made ahead and
 * otherwise searches the log's index. The loads pile up there during the loop, and the TargetList
 * is written from them once it ends.
 */
#include "checks/cross_check.h"

#include <string>

#include "checks/cross_check_logs.h"
#include "checks/prepared_log.h"
#include "checks/program.h"
#include "checks/root_lookups.h"
#include "platform/text_file.h"
#include "reference/bad_call_list.h"
#include "report/check_sections.h"
#include "report/report_texts.h"
#include "report/section_heading.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// True when the own station's database entry holds an exchange.
bool OwnStationHasExchange(const Program& p, std::string_view own_root) {
  const auto& places = DatabaseEntriesWithCall(p.reference.database, own_root);
  if (places.empty()) return false;
  // Only the first entry decides, even if a later one for the same call holds an exchange.
  const DatabaseEntry& e = p.reference.database.entries[places.front()];
  return e.zone != -1 || !e.exchange.empty();
}

}  // namespace

bool IsIgnoreCrossCheckCall(const Program& p, std::string_view call) {
  for (const std::string& entry : p.reference.ignore_cross_check.entries)
    if (entry == call) return true;
  return false;
}

void CrossCheckWith(Program& p, TextBuffer* report,
                    std::string_view log_call, const OtherLogLookup& lookup) {
  p.notices.Line("Performing cross check");
  // Cleared before the early return, so a run that checks nothing keeps no leftovers from the run
  // before.
  p.scratch.passed_over.clear();
  if (log_call.starts_with('#') || p.lists.qso_list_count <= 0) return;

  if (report) WriteSectionHeading(*report, kCrossCheckHeading);
  const std::string own_root = RootCall(log_call);
  if (!OwnStationHasExchange(p, own_root)) {
    // The heading is already written by now, so a report stopped here has the section's heading
    // but no summary.
    p.notices.Stop({.message = own_root + " is not in the database.  Please add it first.",
                    .wait_for_key = true});
    return;
  }

  CrossCheckCounts n;
  for (int i = 0; i < p.lists.qso_list_count; ++i) {
    const QSORecord qso = p.lists.qso_list[size_t(i)];
    if (qso.status != QSOStatus::QSOValid || IsIgnoreCrossCheckCall(p, RootOfQSO(p, i, qso)))
      continue;
    ++n.considered;
    const QSORecord* found_at = nullptr;
    switch (lookup(p, i, qso, own_root, &found_at)) {
      // A credited QSO counts as cross checked too. With 6 found, 1 credited, 2 not in log and 1
      // not available, considered is 10, cross_checked 9 and bad_cross_checks 2.
      case CrossCheckResult::kCredited:
        ++n.credited;
        [[fallthrough]];
      case CrossCheckResult::kFound:
        ++n.cross_checked;
        NoteFoundAt(p.scratch.findings, i, found_at);
        break;
      case CrossCheckResult::kNotInLog:
        SetQSOListStatus(p, i, QSOStatus::QSONotInLog);
        ++n.not_in_log;
        ++n.cross_checked;
        ++n.bad_cross_checks;
        if (report)
          report->Line(NotInLogLine(qso.band, qso.mode, qso.call));
        break;
      case CrossCheckResult::kNotAvailable:
        break;
    }
  }
  if (report) WriteCrossCheckSummary(*report, n);
}

void CrossCheck(Program& p, TextBuffer* report, std::string_view log_call) {
  CrossCheckLogs logs;
  CrossCheck(p, report, log_call, logs);
}

void CrossCheck(Program& p, TextBuffer* report, std::string_view log_call,
                CrossCheckLogs& logs) {
  const std::string root = RootCall(log_call);
  logs.similar.Begin(root);
  const OwnCall own{root, p.lists.indexes.Calls().Number(root), logs.similar};
  CrossCheckWith(p, report, log_call,
                 [&logs, &own](Program& p, int position, const QSORecord& qso,
                               std::string_view, const QSORecord** found_at) {
                   // The search may wait for a key here (test mode, a full
                   // bad-call list); files may change while it waits.
                   if (p.settings.test_mode || BadCallListFull(p.reference.bad_calls))
                     ForgetFreshness(logs);
                   const PreparedQSO* prepared = PreparedAt(p, position);
                   // A prepared QSO brings its root's call number, which lets LoadOtherLog skip
                   // upper-casing and the look-up by text once that number is noted.
                   const bool loaded =
                       prepared ? LoadOtherLog(p, logs, prepared->root, prepared->root_number)
                                : LoadOtherLog(p, logs, RootOfCall(p, qso.call));
                   // An empty log also ends here, yet its load stays in `logs.loads` and so still
                   // shapes the TargetList.
                   if (!loaded)
                     return CrossCheckResult::kNotAvailable;
                   const std::span<const QSORecord> other = LastLoadedLog(logs);
                   // Null when there is no such search to use; the index is then searched now.
                   if (const SearchOutcome* outcome =
                           PreparedSearch(p, position, own.root, logs.loads.back().log))
                     return ApplySearchOutcome(p, other, qso, own.root, *outcome, found_at);
                   return FindQSOInIndexedLog(p, other, LastLoadedIndex(p, logs), qso, own,
                                              found_at);
                 });
  // A run whose own station lacks its exchange may have waited for a key.
  if (!OwnStationHasExchange(p, RootCall(log_call))) ForgetFreshness(logs);
  // Empties the loads but not `logs.known`, so the next log of a batch reuses the answers about
  // files.
  SettleTargetList(p, logs);
}

}  // namespace zelk
