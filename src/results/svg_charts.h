// The station pages' charts, drawn as inline SVG: whole elements with every
// text in them escaped, so that a page needs nothing from outside.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/score_figures.h"

namespace zelk {

// Text made safe inside an SVG or HTML element or attribute.
std::string EscapeMarkup(std::string_view text);

// QSOs per contest hour (0 to 23), stacked by band from 160 m to 10 m.
std::string HourlyChart(const std::array<std::array<int32_t, 24>, kContestBands>& per_hour);

struct ChartBar {
  std::string label;
  int64_t value = 0;
};
// One horizontal bar per item, labelled with its text and value.
std::string BarChart(const std::vector<ChartBar>& bars);

// The clock estimate: the median difference to the other logs (minutes)
// and its spread around it, on an axis from -15 to +15 minutes (beyond it
// at the edge).
std::string ClockChart(double median_minutes, double spread_minutes, bool flagged);

}  // namespace zelk
