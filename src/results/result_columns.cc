/*
 * Holds one table that pairs each column's name and kind with a function taking its cell from a
 * StationRow. A writer walks the table for the headings and again for each row, so names and
 * values cannot get out of step. A cell carries its own kind, which may be empty where the
 * column's kind is not.
 */
#include "results/result_columns.h"

#include <optional>

#include "text/number_format.h"

namespace zelk {
namespace {

Cell Text(const std::string& text) { return {Cell::Kind::kText, 0, 0, text}; }
Cell Integer(long long value) { return {Cell::Kind::kInteger, value, 0, {}}; }
// Keeps a missing value apart from zero: an unranked station gives an empty cell, while a claimed
// score of 0 gives the integer 0. The default Cell is the empty one.
template <typename T>
Cell Maybe(const std::optional<T>& value) {
  return value ? Integer(*value) : Cell{};
}

}  // namespace

// Shared by the writers, so that a real value reads the same wherever it is written as text.
std::string RealText(double value) { return FormatReal(value, 0, 1); }

const std::vector<ResultColumn>& ResultColumns() {
  using K = Cell::Kind;
  using R = const StationRow&;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid; C++ makes this first call safe from several threads. The order here is the order of the
  // columns in the output. The lambdas must capture nothing, as ResultColumn holds plain function
  // pointers, and the names must outlive the table, as it holds only views of them.
  static const std::vector<ResultColumn> columns = {
      {"call", K::kText, [](R r) { return Text(r.call); }},
      {"category", K::kText, [](R r) { return Text(r.category); }},
      {"operator", K::kText, [](R r) { return Text(r.operators); }},
      {"mode", K::kText, [](R r) { return Text(r.mode); }},
      {"power", K::kText, [](R r) { return Text(r.power); }},
      {"assisted", K::kText, [](R r) { return Text(r.assisted); }},
      {"transmitter", K::kText, [](R r) { return Text(r.transmitter); }},
      {"station_kind", K::kText, [](R r) { return Text(r.station_kind); }},
      {"country", K::kText, [](R r) { return Text(r.country); }},
      {"continent", K::kText, [](R r) { return Text(r.continent); }},
      {"zone", K::kInteger, [](R r) { return Integer(r.zone); }},
      {"claimed_score", K::kInteger, [](R r) { return Maybe(r.claimed_score); }},
      {"raw_score", K::kInteger, [](R r) { return Maybe(r.raw_score); }},
      {"qsos", K::kInteger, [](R r) { return Integer(r.qsos); }},
      {"valid_qsos", K::kInteger, [](R r) { return Integer(r.valid_qsos); }},
      {"dupes", K::kInteger, [](R r) { return Integer(r.dupes); }},
      {"busted", K::kInteger, [](R r) { return Integer(r.busted); }},
      {"not_in_log", K::kInteger, [](R r) { return Integer(r.not_in_log); }},
      {"bad_exchange", K::kInteger, [](R r) { return Integer(r.bad_exchange); }},
      {"uniques", K::kInteger, [](R r) { return Integer(r.uniques); }},
      {"penalty_qsos", K::kInteger, [](R r) { return Integer(r.penalty_qsos); }},
      {"zone_mults", K::kInteger, [](R r) { return Integer(r.zone_mults); }},
      {"society_mults", K::kInteger, [](R r) { return Integer(r.society_mults); }},
      {"qso_points", K::kInteger, [](R r) { return Integer(r.qso_points); }},
      {"final_score", K::kInteger, [](R r) { return Integer(r.final_score); }},
      {"error_rate", K::kReal, [](R r) { return Cell{K::kReal, 0, r.error_rate, {}}; }},
      {"rank", K::kInteger, [](R r) { return Maybe(r.rank); }},
      {"category_rank", K::kInteger, [](R r) { return Maybe(r.category_rank); }},
      {"continent_rank", K::kInteger, [](R r) { return Maybe(r.continent_rank); }},
  };
  return columns;
}

}  // namespace zelk
