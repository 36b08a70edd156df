/*
 * Goes through a report's lines once and gathers the figures into a CheckedFigures. A block state
 * separates the score table from the rest: inside the table a line can only be a rule, a row or
 * the empty line that ends it, and outside it each line is tested for the known phrases. Rows are
 * read by taking words and integers off the front of a working copy.
 */
#include "report/checked_figures.h"

#include <string_view>

#include "report/report_lines.h"
#include "report/report_texts.h"
#include "text/strings.h"

namespace zelk {
namespace {

// The band of a row label: 160 is tested before 80, 40, 20, 15 and 10.
std::optional<int> LabelBand(std::string_view label) {
  // The position in this list is the band number stored in the row, so a label with "20" gives 3.
  static constexpr std::string_view kBands[kContestBands] = {"160", "80", "40", "20", "15", "10"};
  for (int band = 0; band < kContestBands; ++band)
    if (Contains(label, kBands[band])) return band;
  return std::nullopt;
}

std::optional<int> LabelMode(std::string_view label) {
  if (Contains(label, "CW")) return 0;
  if (Contains(label, "SSB")) return 1;
  return std::nullopt;
}

// Each call takes one integer off the front of `rest`, so the cells fill in ScoreColumn order and
// the caller's string is used up on the way.
ScoreCells ReadCells(std::string& rest) {
  ScoreCells cells{};
  for (int32_t& cell : cells) cell = RemoveFirstInteger(rest);
  return cells;
}

void ReadTableRow(std::string_view line, CheckedFigures& f) {
  std::string rest(line);
  const std::string label = RemoveFirstWord(rest);
  if (label == kTotalRow) {
    f.total = ReadCells(rest);
    return;
  }
  const std::optional<int> band = LabelBand(label), mode = LabelMode(label);
  // A label that lacks a band or a mode adds no row.
  if (band && mode) f.rows.push_back({*band, *mode, ReadCells(rest)});
}

// The whole number after `lead` at the start of the line (blanks before it
// allowed), if the line has that form.
std::optional<int32_t> NumberLed(std::string_view line, std::string_view lead) {
  std::string text(line);
  TrimLeft(text);
  if (!text.starts_with(lead)) return std::nullopt;
  // A lead followed by something other than a whole number, as in "Claimed score = many", gives no
  // value.
  return ParseWholeNumber(FirstWord(text.substr(lead.size())));
}

}  // namespace

CheckedFigures ReadCheckedFigures(const std::vector<std::string>& lines) {
  CheckedFigures f;
  static const std::string claimed = std::string(kClaimedScore) + std::string(kFigureMark);
  enum class Block { kNone, kTableRule, kTable } block = Block::kNone;
  for (const std::string& whole : lines) {
    const std::string_view line = Cut(whole, kLongText);
    // The line after the table header is passed over without a look at its content.
    if (block == Block::kTableRule) {
      block = Block::kTable;
      continue;
    }
    if (block == Block::kTable) {
      if (line.empty())
        block = Block::kNone;
      else if (!Contains(line, "------------"))
        ReadTableRow(line, f);
      continue;
    }
    if (Contains(line, kScoreTableHeader)) block = Block::kTableRule;
    if (IsUniqueLine(line)) ++f.uniques;
    if (auto score = NumberLed(line, claimed)) f.claimed_score = score;
    // The first zone other than 0 closes this part, so later lines cannot change the zone or
    // society. The society line must therefore come before the zone line, as WriteOwnExchange
    // writes them.
    if (f.zone == 0) {
      if (std::string(line).starts_with(kSentSociety))
        f.sent_society = FirstWord(line.substr(kSentSociety.size()));
      if (auto zone = NumberLed(line, kScoringZone)) f.zone = *zone;
      if (auto zone = NumberLed(line, kSentZone)) f.zone = *zone;
    }
  }
  return f;
}

}  // namespace zelk
