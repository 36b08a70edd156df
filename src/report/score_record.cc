#include "report/score_record.h"

#include <optional>
#include <string_view>

#include "report/report_texts.h"
#include "text/callsign.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

using BandNames = std::array<std::string, kContestBands>;

// The bands as the score table's rows name them ("160CW ").
const BandNames& RowBands() {
  static const BandNames names = {"160", "80", "40", "20", "15", "10"};
  return names;
}

// The bands as the multiplier lines name them ("160 Meters Zones ...").
const BandNames& MultiplierBands() {
  static const BandNames names = [] {
    BandNames meters = RowBands();
    for (std::string& name : meters) name += kMeters;
    return meters;
  }();
  return names;
}

// The first band, from 160 m to 10 m, whose name the text holds: 160 is
// tested before 80, 40, 20, 15 and 10.
std::optional<int> FirstBandNamed(std::string_view text, const BandNames& names) {
  for (int band = 0; band < kContestBands; ++band)
    if (Contains(text, names[band])) return band;
  return std::nullopt;
}

void ReadMultiplierLine(std::string_view line, ScoreRecord& r) {
  const std::optional<int> band = FirstBandNamed(line, MultiplierBands());
  if (!band) return;
  const int32_t count = ParseWholeNumber(TextBetween(line, "(", kMults)).value_or(0);
  if (Contains(line, kSocieties))
    r.society_mult_count[*band] = count;
  else if (Contains(line, kZones))
    r.zone_mult_count[*band] = count;
}

// The mode of a score table row label ("20SSB").
std::optional<int> RowMode(std::string_view label) {
  if (Contains(label, "CW")) return 0;
  if (Contains(label, "SSB")) return 1;
  return std::nullopt;
}

void ReadTableRow(std::string_view line, ScoreRecord& r) {
  std::string rest(line);
  const std::string label = RemoveFirstWord(rest);
  if (label == kTotalRow) {
    r.total_qso_points = ParseWholeNumber(LastWord(line)).value_or(0);
    return;
  }
  const std::optional<int> band = FirstBandNamed(label, RowBands()), mode = RowMode(label);
  if (!band || !mode) return;
  // Raw, dupe, bad exchange, bad call, not in log, then the valid QSOs.
  for (int column = 0; column < 5; ++column) RemoveFirstInteger(rest);
  r.valid_count[*band][*mode] = RemoveFirstInteger(rest);
}

// The rate between " = " and "%": leading blanks, then a number and nothing
// else; 0 otherwise.
double ErrorRateOf(std::string_view line) {
  std::string text = TextBetween(line, kFigureMark, "%");
  TrimLeft(text);
  if (text.find_first_of(" \t") != std::string::npos) return 0;
  return RemoveFirstReal(text);
}

// "Final score = ": a figure's label and the mark before the figure.
std::string Figure(std::string_view label) {
  return std::string(label) + std::string(kFigureMark);
}

}  // namespace

ScoreRecord ReadScoreRecord(const std::vector<std::string>& lines) {
  ScoreRecord r;
  if (lines.empty()) return r;
  r.call = CutCall(LastWord(Cut(lines[0], kLongText)));
  // Each block runs from the line after its opening one to its first empty
  // line; `block` tells which block the next line belongs to.
  enum class Block { kNone, kMultipliers, kTableRule, kTable } block = Block::kNone;
  static const std::string total_points = Figure(kTotalQSOPoints),
                           final_score = Figure(kFinalScore), error_rate = Figure(kErrorRate);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = Cut(lines[i], kLongText);
    if (block == Block::kTableRule) {
      block = Block::kTable;  // the "---------" line under the header
      continue;
    }
    if (block != Block::kNone) {
      if (line.empty()) {
        block = Block::kNone;
      } else if (block == Block::kMultipliers) {
        ReadMultiplierLine(line, r);
      } else if (!Contains(line, "------------")) {
        ReadTableRow(line, r);
      }
      continue;
    }
    if (Contains(line, kMultiplierHeading)) block = Block::kMultipliers;
    if (Contains(line, kScoreTableHeader)) block = Block::kTableRule;
    if (Contains(line, total_points)) r.total_qso_points = NumberAfter(line, kFigureMark);
    if (Contains(line, final_score)) r.final_score = NumberAfter(line, kFigureMark);
    if (Contains(line, error_rate)) r.error_rate = ErrorRateOf(line);
  }
  for (int band = 0; band < kContestBands; ++band) {
    for (int32_t valid : r.valid_count[band]) r.total_valid += valid;
    r.total_mults += int64_t(r.zone_mult_count[band]) + r.society_mult_count[band];
  }
  return r;
}

std::string ScoresHeader() {
  return "CALL         160C 160P  80C  80P  40C  40P  20C  20P  15C  15P  10C  10P"
         "   TOTQ 160M   80M   40M   20M   15M   10M   TOTM   QSOP    SCORE  ERRORS";
}

std::string ScoresLine(const ScoreRecord& r) {
  std::string line = PadRight(r.call, 12);
  for (const auto& band : r.valid_count)
    for (int32_t valid : band) line += FormatInt(valid, 5);
  line += FormatInt(r.total_valid, 7) + " ";
  for (int band = 0; band < kContestBands; ++band) {
    line += FormatInt(r.zone_mult_count[band], 2) + "/" +
            PadRight(std::to_string(r.society_mult_count[band]), 2) + " ";
  }
  line += FormatInt(r.total_mults, 5) + FormatInt(r.total_qso_points, 7) +
          FormatInt(r.final_score, 9) + FormatReal(r.error_rate, 6, 1);
  return line;
}

}  // namespace zelk
