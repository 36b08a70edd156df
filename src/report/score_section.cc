/*
 * Builds the score part of a report as lists of lines: the multipliers per band, their totals, the
 * QSO table and the closing figures. Nothing is written here; the caller puts the lists into the
 * report in that order. The rows come from the tally and the sums from the totals, so both must
 * belong to the same log. ReadScoreRecord later finds the figures by label, column order and empty
 * lines, so a change of layout here can break it.
 */
#include "report/score_section.h"

#include "report/report_texts.h"
#include "report/section_percentage.h"
#include "text/bands.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

// `items` after `lead`, one blank between, a line written as soon as it has
// reached `break_at` characters.
void AppendMultLines(std::vector<std::string>& lines, std::string lead,
                     const std::vector<std::string>& items, size_t break_at) {
  TrimLeft(lead);
  std::string text = lead;
  for (const std::string& item : items) {
    // After a break the text is empty, so the next line starts with the item itself and does not
    // repeat the lead.
    text += text.empty() ? item : " " + item;
    // Tested after the item is added, so a line can run past the limit: with a limit of 75, 74
    // characters and " 14" go out as 77.
    if (text.size() >= break_at) {
      lines.push_back(text);
      text.clear();
    }
  }
  // Nothing is left when the last item has just completed a line. An empty line pushed here would
  // end the multiplier block early for ReadScoreRecord.
  if (!text.empty()) lines.push_back(text);
}

// "160 Meters Zones (3 mults):"
std::string MultLead(std::string_view band, std::string_view kind, size_t count) {
  // The count stands in the lead, so a reader gets it from the first line even when the items run
  // over several.
  return std::string(band) + std::string(kMeters) + " " + std::string(kind) + " (" +
         std::to_string(count) + std::string(kMults) + "):";
}

// A figure of the closing block: its label right-aligned in 16 characters.
std::string FigureLead(std::string_view label) {
  // "Phone QSO Points" fills the 16 characters exactly; "Final score" gets five blanks in front.
  return PadLeft(std::string(label), 16) + std::string(kFigureMark);
}

// A share below 10 gets a leading blank, such as " 3.8", which ErrorRateOf trims before it reads
// the number.
std::string Share(int32_t part, int32_t whole) {
  return FormatReal(PercentOf(part, whole), 4, 1);
}

// The order of the columns is fixed by ReadTableRow, which skips five integers to reach the valid
// QSOs and takes the last word of the TOTAL row as the QSO points.
std::string NumberCells(int32_t raw, int32_t dupe, int32_t bad_exchange,
                        int32_t bad_call, int32_t nil, int32_t valid,
                        int32_t penalty, int32_t points) {
  return FormatInt(raw, 6) + FormatInt(dupe, 6) + FormatInt(bad_exchange, 7) +
         FormatInt(bad_call, 8) + FormatInt(nil, 5) + FormatInt(valid, 12) +
         FormatInt(penalty, 9) + FormatInt(points, 12);
}

}  // namespace

std::vector<std::string> MultiplierLines(const ScoreTally& tally) {
  std::vector<std::string> lines;
  for (int b = 0; b < kContestBands; ++b) {
    const BandTally& band = tally.bands[b];
    const std::string name(BandName(BandType(b)));
    // A band without multipliers gets no line, and its count then stays 0 when the report is read
    // back.
    if (!band.zone_mults.empty()) {
      std::vector<std::string> zones;
      for (int8_t zone : band.zone_mults) zones.push_back(std::to_string(zone));
      AppendMultLines(lines, MultLead(name, kZones, zones.size()), zones, 75);
    }
    if (!band.society_mults.empty())
      AppendMultLines(lines, MultLead(name, kSocieties, band.society_mults.size()),
                      band.society_mults, 72);
  }
  return lines;
}

std::vector<std::string> MultiplierTotalLines(const ScoreTally& tally,
                                              const ScoreTotals& totals) {
  // The leading empty line closes the multiplier block for ReadScoreRecord, which would not
  // recognise the table header inside that block.
  std::vector<std::string> lines = {
      "",
      "Total ITU Zone multipliers = " + std::to_string(totals.zone_mults),
      "Total Society multipliers = " + std::to_string(totals.society_mults),
      "Total multipliers = " + std::to_string(totals.mults),
  };
  if (tally.zero_point_count > 0)
    lines.push_back("Total zero point QSOs = " + std::to_string(tally.zero_point_count));
  lines.push_back("");
  return lines;
}

std::vector<std::string> QSOTableLines(const ScoreTally& tally,
                                       const ScoreTotals& totals) {
  // Exactly one line must follow the header before the rows, because ReadScoreRecord skips one
  // line there without looking at it.
  std::vector<std::string> lines = {
      std::string(kScoreTableHeader) +
          "   RAW  DUPE  BAD EX  BAD CL  NIL  VALID QSOs  PENALTY  QSO POINTS",
      "---------   ---  ----  ------  ------  ---  ----------  -------  ----------",
  };
  for (int b = 0; b < kContestBands; ++b)
    for (int mode = 0; mode < kScoredModes; ++mode) {
      const ModeTally& m = tally.bands[b].modes[mode];
      if (m.raw <= 0) continue;
      std::string label = std::string(BandName(BandType(b))) +
                          std::string(ModeName(ModeType(mode))) + " ";
      // Right-aligns the label in nine characters: "160SSB " has seven and gets two blanks. The
      // subtraction is unsigned, so a label must never be longer than nine.
      lines.push_back(std::string(9 - label.size(), ' ') + label +
                      NumberCells(m.raw, m.dupe, m.bad_exchange, m.bad_call, m.nil,
                                  m.valid, m.penalty, m.QSOPoints()));
    }
  // ReadScoreRecord knows the rule by a run of 12 dashes and passes over it.
  lines.push_back(std::string(100, '-'));
  lines.push_back("  " + std::string(kTotalRow) + "  " + NumberCells(totals.raw, totals.dupe, totals.bad_exchange,
                                            totals.bad_call, totals.nil, totals.valid,
                                            totals.penalty, totals.qso_points));
  // Ends the table for ReadScoreRecord. Without it the closing figures would be read as table
  // rows, and the final score and error rate would stay 0.
  lines.push_back("");
  return lines;
}

std::vector<std::string> FinalReportLines(const ScoreTotals& totals,
                                          int32_t claimed_score) {
  std::vector<std::string> lines;
  // Without a claimed score the line is left out, not shown as 0.
  if (claimed_score > 0)
    lines.push_back(FigureLead(kClaimedScore) + std::to_string(claimed_score));
  lines.push_back(FigureLead(kFinalScore) + std::to_string(totals.final_score));
  // 0 when every QSO is a dupe.
  const int32_t errors = totals.bad_exchange + totals.bad_call + totals.nil;
  // With 10 errors among 420 raw QSOs of which 20 are dupes, the rate is 10 of 400, or 2.5%.
  lines.push_back(FigureLead(kErrorRate) + Share(errors, totals.raw - totals.dupe) +
                  "% (100 X (Busted QSOs / Duped QSO total))");
  lines.push_back(FigureLead(kCWQSOPoints) + std::to_string(totals.cw_qso_points) + " " +
                  Share(totals.cw_qso_points, totals.qso_points) +
                  "% of Total QSO points");
  lines.push_back(FigureLead(kPhoneQSOPoints) + std::to_string(totals.phone_qso_points) + " " +
                  Share(totals.phone_qso_points, totals.qso_points) +
                  "% of Total QSO points");
  lines.push_back(FigureLead(kValidQSOs) + std::to_string(totals.valid));
  return lines;
}

// Prints the final score of the totals it is given, so these must be summed before log checking
// changes the tally.
std::string ReceiptScoreLine(const ScoreTotals& totals) {
  return "Your claimed score before log checking = " + std::to_string(totals.final_score);
}

}  // namespace zelk
