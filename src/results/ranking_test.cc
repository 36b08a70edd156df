/*
 * Ranks seven made-up stations, given out of order, and compares both their final order and their
 * three ranks. The set combines a tie across categories and continents, a check log and a station
 * without a continent.
 */
#include "results/ranking.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

StationRow Row(const char* call, int32_t score, const char* category, int order,
               const char* continent, bool check_log = false) {
  StationRow row;
  row.call = call;
  row.final_score = score;
  row.category = category;
  row.category_order = order;
  row.continent = continent;
  row.check_log = check_log;
  return row;
}

TEST(RankingTest, EqualScoresShareARankAndCheckLogsAreNotRanked) {
  // Three stations share 700 and overall rank 2, so 500 comes fifth and 100 sixth. GB0A has the
  // highest score but, as a check log, takes no rank from DL1A. ZZ1A has no continent and so no
  // continent rank.
  std::vector<StationRow> rows = {
      Row("K1A", 500, "B", 1, "NA"), Row("DL1A", 900, "A", 0, "EU"),
      Row("G1A", 700, "A", 0, "EU"), Row("JA1A", 700, "B", 1, "AS"),
      Row("W1A", 700, "A", 0, "NA"), Row("GB0A", 5000, "Check Log", 9, "EU", true),
      Row("ZZ1A", 100, "A", 0, ""),
  };
  RankStations(rows);
  struct Expected {
    const char* call;
    std::optional<int> rank, category_rank, continent_rank;
  };
  // By category, then score, then call.
  const Expected expected[] = {
      {"DL1A", 1, 1, 1}, {"G1A", 2, 2, 2},  {"W1A", 2, 2, 1},
      {"ZZ1A", 6, 4, std::nullopt},         {"JA1A", 2, 1, 1},
      {"K1A", 5, 2, 2},  {"GB0A", std::nullopt, std::nullopt, std::nullopt},
  };
  // Stops the test on a different size, since the loop indexes both lists together.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Adds the expected call to a failure's message, as the loop would otherwise not tell which
    // station it was.
    SCOPED_TRACE(expected[i].call);
    EXPECT_EQ(rows[i].call, expected[i].call);
    EXPECT_EQ(rows[i].rank, expected[i].rank);
    EXPECT_EQ(rows[i].category_rank, expected[i].category_rank);
    EXPECT_EQ(rows[i].continent_rank, expected[i].continent_rank);
  }
}

}  // namespace
}  // namespace zelk
