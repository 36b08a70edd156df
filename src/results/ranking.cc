/*
 * Sorts all rows by score, then walks them once for each kind of rank, with a function that names
 * the row's group. A last sort brings the rows into category order.
 */
#include "results/ranking.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zelk {
namespace {

// Ranks within the groups that `group` tells apart; the rows are sorted by
// final score already.
template <typename Key>
void RankWithin(std::vector<StationRow*>& ranked, Key group,
                std::optional<int> StationRow::*rank) {
  // The running state of one group. With scores 900, 700, 700, 500 `counted` goes 1, 2, 3, 4 while
  // the ranks are 1, 2, 2, 4.
  struct Place {
    int counted = 0;
    int32_t last_score = 0;
    int last_rank = 0;
  };
  std::map<std::string, Place> places;
  for (StationRow* row : ranked) {
    const std::optional<std::string> key = group(*row);
    if (!key) continue;
    Place& place = places[*key];
    ++place.counted;
    // The test for the first row is needed because `last_score` starts at 0: a group whose best
    // score is 0 would otherwise get rank 0.
    if (place.counted == 1 || row->final_score != place.last_score) place.last_rank = place.counted;
    place.last_score = row->final_score;
    row->*rank = place.last_rank;
  }
}

}  // namespace

void RankStations(std::vector<StationRow>& rows) {
  const auto by_score = [](const StationRow& a, const StationRow& b) {
    if (a.final_score != b.final_score) return a.final_score > b.final_score;
    return a.call < b.call;
  };
  std::sort(rows.begin(), rows.end(), by_score);
  // These pointers go into `rows`, so all ranking must be done before the last sort moves the
  // elements.
  std::vector<StationRow*> ranked;
  for (StationRow& row : rows) {
    row.rank = row.category_rank = row.continent_rank = std::nullopt;
    if (!row.check_log) ranked.push_back(&row);
  }
  using Group = std::optional<std::string>;
  RankWithin(ranked, [](const StationRow&) -> Group { return ""; }, &StationRow::rank);
  RankWithin(ranked, [](const StationRow& r) -> Group { return r.category; },
             &StationRow::category_rank);
  RankWithin(
      ranked,
      [](const StationRow& r) -> Group {
        if (r.continent.empty()) return std::nullopt;
        return r.continent;
      },
      &StationRow::continent_rank);
  // A stable sort keeps the order by score and call within each category.
  std::stable_sort(rows.begin(), rows.end(), [](const StationRow& a, const StationRow& b) {
    return a.category_order < b.category_order;
  });
}

}  // namespace zelk
