// A report written by the report's writers and read back by its readers:
// every figure and line the later commands take from a report must come
// back as it went in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "report/busts_in_other_logs.h"
#include "report/check_sections.h"
#include "report/possible_call_lines.h"
#include "report/qso_points_report.h"
#include "report/report_header.h"
#include "report/report_lines.h"
#include "report/report_texts.h"
#include "report/score_record.h"
#include "report/score_section.h"
#include "report/section_heading.h"
#include "report/valid_qsos.h"
#include "text/strings.h"

namespace zelk {
namespace {

using Lines = std::vector<std::string>;

// Puts each line into the buffer as a line of its own, for writers that return lines instead of
// writing to the buffer themselves.
void Append(TextBuffer& out, const Lines& lines) {
  for (const std::string& line : lines) out.Line(line);
}

// One QSO row of the score table and its band's multipliers.
struct Row {
  BandType band;
  ModeType mode;
  // In the rows below, valid is raw less the four counts between them, as in 260 - 10 - 3 - 4 - 2
  // = 241. Nothing enforces this, so keep it when adding a row.
  int16_t raw, dupe, bad_exchange, bad_call, nil, valid;
  int32_t points;
};

// Builds a tally from table rows and makes up the multipliers, so that a test need only state its
// QSO figures.
ScoreTally TallyOf(const std::vector<Row>& rows) {
  ScoreTally tally;
  for (const Row& r : rows) {
    BandTally& band = tally.bands[size_t(r.band)];
    ModeTally& m = band.modes[size_t(r.mode)];
    // The cast is needed because adding two int16_t values gives an int, which braces do not
    // narrow silently.
    m = {r.raw, r.dupe, r.bad_exchange, r.bad_call, r.nil, r.valid,
         int16_t(r.bad_call + r.nil), r.bad_call + r.nil, r.points};
    // Zones are numbered from 1 within each band. Two rows on 20 m give it zones 1 and 2, while a
    // single row on 160 m gives it zone 1 only.
    band.zone_mults.push_back(int8_t(band.zone_mults.size() + 1));
    // Only phone rows add a society, so the zone and society counts of a band can differ and a
    // reader that swaps them is noticed. A phone row with 260 raw QSOs adds "S260".
    if (r.mode == ModeType::Phone) band.society_mults.push_back("S" + std::to_string(r.raw));
  }
  return tally;
}

// The whole report, section by section as the report commands write it.
Lines WriteReport(const ScoreTally& tally, int32_t claimed_score) {
  TextBuffer report;
  const std::vector<std::string> intro = {"Thank you for your log."};
  WriteReportHead(report, {CentreTitle("TEST CONTEST"), "Q1AAA/P", intro, 321, {-1, "DARC", 28}},
                  false);
  WriteSectionHeading(report, kDupeCheckHeading);
  report.Line(DupeLine("Q1DUP", BandType::Band20, ModeType::CW, 12));
  WriteDupeSummary(report, 1);
  WriteSectionHeading(report, kCallsignCheckHeading);
  report.Line(UniqueQSOLine(BandType::Band40, ModeType::Phone, "Q1UNI", 7075, 1234));
  // Must come straight after the unique line, because the reader takes the line following a unique
  // as its possible calls.
  Append(report, PossibleCallLines({"Q1UNA", "Q1UNB"}));
  report.Line(BustedCallLine(BandType::Band80, ModeType::CW, "Q1BST", "Q1BUS"));
  report.Line(WrongCountryLine(BandType::Band15, ModeType::CW, "Q1WRG", "K"));
  WriteCallsignSummary(report, {3, 2, 1}, 321);
  WriteSectionHeading(report, kExchangeCheckHeading);
  report.Line(ExchangeErrorLine(BandType::Band10, ModeType::Phone, "Q1EXC", "28", "27"));
  WriteExchangeSummary(report, {1, 300, 290});
  WriteSectionHeading(report, kCrossCheckHeading);
  report.Line(NotInLogLine(BandType::Band160, ModeType::CW, "Q1NIL"));
  WriteCrossCheckSummary(report, {280, 200, 1, 1});
  const ScoreTotals totals = SumTally(tally);
  WriteSectionHeading(report, kMultiplierHeading);
  // The order from here on matters to ReadScoreRecord. The multiplier lines follow their heading,
  // the totals open with the empty line that ends that block, and the table closes with an empty
  // line before the final figures.
  Append(report, MultiplierLines(tally));
  Append(report, MultiplierTotalLines(tally, totals));
  Append(report, QSOTableLines(tally, totals));
  Append(report, FinalReportLines(totals, claimed_score));
  // Splitting the finished text gives the readers whole lines, as they would get them from a
  // report file.
  return SplitLines(report.Text());
}

// Writes each case as a full report and compares what the readers find with the tally and totals
// it was written from. The cases cover several bands and modes, a log made up only of dupes, and a
// four-digit count that nearly fills its column.
TEST(ReportRoundTripTest, TheScoreFiguresComeBackAsWritten) {
  struct Case {
    std::vector<Row> rows;
    int32_t claimed_score;
  } cases[] = {
      {{{BandType::Band160, ModeType::CW, 30, 2, 1, 1, 1, 25, 60},
        {BandType::Band20, ModeType::Phone, 260, 10, 3, 4, 2, 241, 700},
        {BandType::Band20, ModeType::CW, 120, 0, 0, 0, 0, 120, 360}},
       0},
      {{{BandType::Band10, ModeType::Phone, 5, 5, 0, 0, 0, 0, 0}}, 4000},  // all dupes
      {{{BandType::Band80, ModeType::CW, 9999, 1, 0, 20, 7, 9971, 29913},
        {BandType::Band40, ModeType::Phone, 1, 0, 0, 0, 1, 0, 3}},
       123},
  };
  for (const Case& c : cases) {
    const ScoreTally tally = TallyOf(c.rows);
    const ScoreTotals totals = SumTally(tally);
    const Lines report = WriteReport(tally, c.claimed_score);
    const ScoreRecord record = ReadScoreRecord(report);
    // Names a failing case by the raw count of its first row: 30, 5 or 9999.
    SCOPED_TRACE(c.rows.front().raw);
    EXPECT_EQ(record.call, "Q1AAA/P");
    for (int b = 0; b < kContestBands; ++b) {
      const BandTally& band = tally.bands[size_t(b)];
      // A band and mode without raw QSOs gets no table row, so the count read back must stay 0.
      for (int mode = 0; mode < kScoredModes; ++mode)
        EXPECT_EQ(record.valid_count[size_t(b)][size_t(mode)],
                  band.modes[size_t(mode)].raw > 0 ? band.modes[size_t(mode)].valid : 0);
      EXPECT_EQ(record.zone_mult_count[size_t(b)], int32_t(band.zone_mults.size()));
      EXPECT_EQ(record.society_mult_count[size_t(b)], int32_t(band.society_mults.size()));
    }
    // The reader adds this up from the table rows it recognised, so a row lost on the way shows up
    // here.
    EXPECT_EQ(record.total_valid, totals.valid);
    EXPECT_EQ(record.total_mults, totals.mults);
    // Comes from the last figure of the TOTAL row, since the writers put no "Total QSO Points = "
    // line into the report.
    EXPECT_EQ(record.total_qso_points, totals.qso_points);
    EXPECT_EQ(record.final_score, totals.final_score);
    const int32_t errors = totals.bad_exchange + totals.bad_call + totals.nil;
    // Dupes are left out of the base of the error rate. In the first case 12 errors in 410 - 12 =
    // 398 QSOs are 3.015%, which the report shows as 3.0; in the second the base is 0 and the rate
    // is 0.
    const int32_t counted = totals.raw - totals.dupe;
    EXPECT_DOUBLE_EQ(record.error_rate,
                     counted == 0 ? 0.0 : std::round(1000.0 * errors / counted) / 10);
    EXPECT_EQ(ValidQSOsIn(report), totals.valid);
    QSOPointEntry points;
    ReadQSOPoints(report, points);
    EXPECT_EQ(points.cw_points, totals.cw_qso_points);
    EXPECT_EQ(points.phone_points, totals.phone_qso_points);
  }
}

TEST(ReportRoundTripTest, TheBustReviewAndBustsFoundReadTheCheckLinesBack) {
  // Fills in only the lines, so `next` stays 0 and reading starts at the title. The empty tally
  // leaves the score table with just its TOTAL row, while the check sections are written in full.
  ReportText text{WriteReport(TallyOf({}), 0)};
  std::string line, full_call;
  std::vector<UniqueLine> uniques;
  std::vector<std::vector<std::string>> possible;
  while (NextReportLine(text, line)) {
    if (IsFullCallsignLine(line)) full_call = ReadFullCallsign(line);
    if (!IsUniqueLine(line)) continue;
    uniques.push_back(ReadUniqueLine(line));
    std::string next;
    // Takes the following line out of the same stream, so `uniques` and `possible` stay in step
    // and the outer loop does not see that line again.
    ASSERT_TRUE(NextReportLine(text, next));
    possible.push_back(ReadPossibleCalls(next));
  }
  EXPECT_EQ(full_call, "Q1AAA/P");
  // WriteReport puts in one unique line, so a second match would mean that a heading or a summary
  // line had been taken for one.
  ASSERT_EQ(uniques.size(), 1u);
  EXPECT_EQ(uniques[0].call, "Q1UNI");
  EXPECT_EQ(uniques[0].band, BandType::Band40);
  EXPECT_EQ(uniques[0].mode, ModeType::Phone);
  EXPECT_EQ(uniques[0].frequency, 7075);
  EXPECT_EQ(uniques[0].minute, 1234);
  EXPECT_EQ(possible[0], (Lines{"Q1UNA", "Q1UNB"}));

  // Each check line holds the text its readers know it by and concerns the
  // station the busts-found section quotes it for; the tally of busted calls
  // (utility L) counts the call after the band and mode.
  struct Case {
    std::string line;
    std::string_view mark;
    std::string concerned, counted;  // counted: none for a line L skips
  } cases[] = {
      {DupeLine("Q1DUP", BandType::Band20, ModeType::CW, 12), kIsADupe, "Q1DUP", ""},
      {BustedCallLine(BandType::Band80, ModeType::CW, "Q1BST", "Q1BUS"), kIsABustedCall,
       "Q1BUS", "Q1BST"},
      {WrongCountryLine(BandType::Band15, ModeType::CW, "Q1WRG", "K"), kWrongCountry, "Q1WRG",
       "Q1WRG"},
      {ExchangeErrorLine(BandType::Band10, ModeType::Phone, "Q1EXC", "28", "27"), kShouldBe,
       "Q1EXC", "Q1EXC"},
      {NotInLogLine(BandType::Band160, ModeType::CW, "Q1NIL"), kNotFound, "Q1NIL", "Q1NIL"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(LineHas(c.line, c.mark)) << c.line;
    EXPECT_TRUE(ConcernsStation(c.line, c.concerned)) << c.line;
    // A dupe line begins with the call, not with band and mode, so its second word is no call.
    if (c.counted.empty()) continue;
    std::string read = c.line;
    // NextReportLine removes leading blanks before a line is examined. These lines come straight
    // from their writers, so the same is done here.
    TrimLeft(read);
    EXPECT_EQ(ReportWord(read, 2), c.counted) << c.line;
  }
}

// Appends the section to a stored report and checks that it is recognised only afterwards. The
// file is put in place with "/" and read with "\\"; both must lead to the same file.
TEST(ReportRoundTripTest, TheBustsFoundSectionIsSeenAndKeepsTheValidQSOs) {
  TestDirectory dir{{"rpt"}};
  const ScoreTally tally =
      TallyOf({{BandType::Band20, ModeType::CW, 210, 10, 0, 0, 0, 200, 600}});
  TextBuffer report;
  Append(report, WriteReport(tally, 0));
  dir.Put("rpt/Q1AAA.RPT", report.Text());
  EXPECT_FALSE(HasBustsFoundSection(dir.fs(), "rpt\\Q1AAA.RPT"));
  const std::string section = AppendBustsFoundSection(
      dir.fs(), "rpt\\Q1AAA.RPT", {"Q1BBB: 20CW  Q1AAA QSO not found in log."});
  // One bust against 200 valid QSOs is 0.5%.
  EXPECT_TRUE(section.ends_with("Number of busts found in other logs = 1 (0.5%)\r\n"));
  EXPECT_TRUE(HasBustsFoundSection(dir.fs(), "rpt\\Q1AAA.RPT"));
  // The new section ends in a line with its own " = " figure, which must not be taken for the
  // valid QSO count.
  EXPECT_EQ(ReadValidQSOs(dir.fs(), "rpt\\Q1AAA.RPT"), 200);
}

}  // namespace
}  // namespace zelk
