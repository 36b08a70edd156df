/*
 * Turns the statuses left on the QSO list into points, multipliers and a written score. ScoreLog
 * walks the list once: each QSO is checked for a band and mode that can be counted, given its
 * points, then passed to TallyQSO, which counts it and takes the points back where the status or a
 * zero-point call denies them. The totals are formed from the finished tally, and the form picks
 * the closing lines.
 */
#include "checks/scoring.h"

#include <optional>
#include <string>

#include "checks/prepared_log.h"
#include "checks/program.h"
#include "checks/qso_findings.h"
#include "checks/scoring_points.h"
#include "checks/scoring_tally.h"
#include "logs/qso_lists.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "reference/zero_point_calls.h"
#include "report/report_texts.h"
#include "report/score_section.h"
#include "report/section_heading.h"
#include "text/strings.h"

namespace zelk {
namespace {

// A QSO that the score table has no row for ends the program, as a band
// outside the contest bands does.
void StopOnImproperQSO(Program& p, const QSORecord& q, std::string_view log_call) {
  std::string message;
  if (!IsContestBand(q.band))
    message = "Improper band! = " + std::string(BandName(q.band));
  else if (q.mode != ModeType::CW && q.mode != ModeType::Phone)
    message = "Improper mode! = " + std::string(ModeName(q.mode));
  else
    return;
  p.notices.Stop({.message = message + " in " + std::string(log_call) + " with " + q.call.str(),
                  .beep = true,
                  .wait_for_key = true});
  FreeMemoryAndHalt(p);
}

// Counts one QSO by its status and leaves in it the points it scores;
// returns the points a penalised QSO costs.
int32_t TallyQSO(Program& p, ScoreTally& tally, QSORecord& q) {
  ModeTally& m = TallyOf(tally, q);
  ++m.raw;
  int32_t cost = 0;
  switch (q.status) {
    case QSOStatus::QSOValid:
      // A zero-point QSO counts in raw and zero_point_count alone: it is not among the valid ones
      // and gives no multiplier.
      if (IsZeroPointCall(p.reference.zero_point_calls, q.call)) {
        q.qso_points = 0;
        ++tally.zero_point_count;
      } else {
        ++m.valid;
        AddMultiplier(tally, q);
      }
      break;
    case QSOStatus::QSODupe:
      ++m.dupe;
      q.qso_points = 0;
      break;
    case QSOStatus::QSOBadExchange:
      ++m.bad_exchange;
      q.qso_points = 0;
      break;
    case QSOStatus::QSOBadCall:
    case QSOStatus::QSONotInLog:
      ++(q.status == QSOStatus::QSOBadCall ? m.bad_call : m.nil);
      ++m.penalty;
      // The cost has to be taken before the points are cleared. Two valid QSOs of 5 and a
      // not-in-log of 5 give points_sum 10 and penalty_points 5, which the table nets to 5.
      cost = q.qso_points;
      m.penalty_points += cost;
      q.qso_points = 0;
      break;
  }
  m.points_sum += q.qso_points;
  return cost;
}

void WriteLines(TextBuffer& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out.Line(line);
}

}  // namespace

std::string ReceiptFileName(std::string_view call) {
  return CallFileName(kReceiptDirectory, call, ".txt");
}

std::optional<int32_t> FindClaimedScore(const std::vector<std::string>& lines) {
  // The first matching line decides, even when its last word is no number; later lines are not
  // tried.
  for (const std::string& line : lines)
    if (Contains(Cut(line, kLongText), "claimed score before"))
      return ParseWholeNumber(LastWord(Cut(line, kLongText))).value_or(0);
  return std::nullopt;
}

int32_t ReadClaimedScore(const Program& p, std::string_view log_call) {
  std::vector<std::string> lines;
  if (!OpenTextRead(p.fs, ReceiptFileName(log_call), lines))
    return 0;
  return FindClaimedScore(lines).value_or(0);
}

void ScoreLog(Program& p, TextBuffer* out, std::string_view log_call, ScoreForm form) {
  const int count = p.lists.qso_list_count;
  // The first entry is read below, so an empty list has to leave here.
  if (count == 0 || !out) return;
  std::optional<TextWriter> test_list =
      p.settings.test_mode ? OpenTextWrite(p.fs, kPointsTestFile) : std::nullopt;

  const std::string& station_call = p.lists.station_call;
  const ContinentType own_continent = GetContinent(p.reference.countries, station_call);
  const QSORecord& first = p.lists.qso_list[0];
  // One own zone serves the whole log and comes from its first QSO. When that QSO sent a society,
  // the zone is looked up from the station call instead.
  const int8_t own_zone = first.sent_society.empty()
                              ? first.sent_zone
                              : int8_t(GetITUZone(p.reference.countries, station_call));
  const int32_t claimed_score = ReadClaimedScore(p, log_call);

  WriteSectionHeading(*out, kMultiplierHeading);
  ScoreTally tally;
  for (int i = 0; i < count; ++i) {
    QSORecord& q = p.lists.qso_list[size_t(i)];
    // This has to come before the tally, because TallyOf uses band and mode as array indexes
    // without a check of its own.
    StopOnImproperQSO(p, q, log_call);
    // A prepared entry already holds the continent of the call; without one it is looked up from
    // the call.
    const PreparedQSO* prepared = PreparedAt(p, i);
    ComputeQSOPoints(p.reference.countries, q, own_continent, own_zone,
                     prepared ? std::optional(prepared->continent) : std::nullopt);
    // Listed before TallyQSO clears the points of dupes, busted and zero-point QSOs.
    if (test_list) test_list->Line(q.call.str() + " " + std::to_string(q.qso_points));
    const int32_t cost = TallyQSO(p, tally, q);
    // Written with 0 for a QSO without penalty too, so a figure from an earlier scoring does not
    // stay in the finding.
    if (QSOFinding* note = FindingOf(p.scratch.findings, i)) note->penalty_points = int16_t(cost);
  }
  if (test_list) test_list->Close();

  const ScoreTotals totals = SumTally(tally);
  WriteLines(*out, MultiplierLines(tally));
  WriteLines(*out, MultiplierTotalLines(tally, totals));
  WriteLines(*out, QSOTableLines(tally, totals));
  if (form == ScoreForm::kReport)
    WriteLines(*out, FinalReportLines(totals, claimed_score));
  else
    out->Line(ReceiptScoreLine(totals));
}

}  // namespace zelk
