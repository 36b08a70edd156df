/*
 * Builds each chart as one string of SVG markup, with small helpers that format the numbers and
 * escape the texts. A chart function settles its scale, opens the root element, appends shapes and
 * texts in painting order and closes the root last. Later elements cover earlier ones, so the
 * order of the appends matters. SVG's y grows downwards, so a bar that stands on a base line is
 * placed by its top edge. Nothing is kept between calls.
 */
#include "results/svg_charts.h"

#include <algorithm>
#include <cstdio>

namespace zelk {
namespace {

constexpr const char* kBandNames[kContestBands] = {"160", "80", "40", "20", "15", "10"};
// Both arrays follow the band index of per_hour's first dimension, so an entry moved in one has to
// move in the other.
constexpr const char* kBandColours[kContestBands] = {"#7b3294", "#c2a5cf", "#008837",
                                                     "#a6dba0", "#e66101", "#5e3c99"};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Open(int width, int height, std::string_view label) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
         "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
         " " + std::to_string(height) + "\" role=\"img\" aria-label=\"" + EscapeMarkup(label) +
         "\">";
}

// The title becomes a child element, which browsers show as a tooltip. The fill goes in unescaped,
// so callers pass fixed colours.
std::string Rect(double x, double y, double w, double h, std::string_view fill,
                 std::string_view title = {}) {
  std::string rect = "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" +
                     Number(w) + "\" height=\"" + Number(h) + "\" fill=\"" + std::string(fill) +
                     "\"";
  if (title.empty()) return rect + "/>";
  return rect + "><title>" + EscapeMarkup(title) + "</title></rect>";
}

std::string Text(double x, double y, std::string_view text, std::string_view anchor = "start") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-size=\"11\" text-anchor=\"" +
         std::string(anchor) + "\">" + EscapeMarkup(text) + "</text>";
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // A single pass over the input keeps the "&" of a replacement from being escaped again. Text
  // that was escaped before would be escaped twice.
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string HourlyChart(const std::array<std::array<int32_t, 24>, kContestBands>& per_hour) {
  constexpr int kWidth = 560, kHeight = 220, kLeft = 36, kBottom = 30, kTop = 24;
  // Starting at 1 keeps the division by it defined when no hour has a QSO.
  int32_t highest = 1;
  for (int hour = 0; hour < 24; ++hour) {
    int32_t sum = 0;
    for (int band = 0; band < kContestBands; ++band) sum += per_hour[band][hour];
    highest = std::max(highest, sum);
  }
  // The tallest stack gets 220 - 30 - 24 = 166 units of height, and each hour 516 / 24 = 21.5
  // units of width.
  const double plot = kHeight - kBottom - kTop, bar = (kWidth - kLeft - 8) / 24.0;
  std::string svg = Open(kWidth, kHeight, "QSOs per hour by band");
  svg += Text(kLeft - 4, kTop + 4, std::to_string(highest), "end");
  svg += Text(kLeft - 4, kHeight - kBottom, "0", "end");
  for (int hour = 0; hour < 24; ++hour) {
    double y = kHeight - kBottom;
    const double x = kLeft + hour * bar;
    for (int band = 0; band < kContestBands; ++band) {
      const int32_t count = per_hour[band][hour];
      if (count == 0) continue;
      // plot is a double, so no fraction is cut off: 10 QSOs with a highest hour of 83 give 166 *
      // 10 / 83 = 20 units.
      const double h = plot * count / highest;
      // y is the top of the stack so far. It moves up before the drawing because a rectangle
      // extends down from its y.
      y -= h;
      svg += Rect(x + 1, y, bar - 2, h, kBandColours[band],
                  std::string(kBandNames[band]) + " m, hour " + std::to_string(hour) + ": " +
                      std::to_string(count) + " QSOs");
    }
    if (hour % 3 == 0) svg += Text(x + bar / 2, kHeight - kBottom + 14, std::to_string(hour), "middle");
  }
  for (int band = 0; band < kContestBands; ++band) {
    svg += Rect(kLeft + band * 70, 4, 10, 10, kBandColours[band]);
    svg += Text(kLeft + band * 70 + 14, 13, std::string(kBandNames[band]) + " m");
  }
  svg += Text(kWidth / 2.0, kHeight - 2, "contest hour (0 is the first)", "middle");
  return svg + "</svg>";
}

std::string BarChart(const std::vector<ChartBar>& bars) {
  constexpr int kWidth = 360, kRow = 22, kLabel = 120;
  const int height = int(bars.size()) * kRow + 8;
  int64_t highest = 1;
  for (const ChartBar& b : bars) highest = std::max(highest, b.value);
  std::string svg = Open(kWidth, height, "QSOs lost by reason");
  for (size_t i = 0; i < bars.size(); ++i) {
    const double y = 4 + double(i) * kRow;
    // The largest value gets 190 units, which leaves 50 for the number after the bar; with a
    // highest of 4, a value of 2 gets 95. A negative value has no length but is still printed.
    const double w = (kWidth - kLabel - 50) * double(std::max<int64_t>(bars[i].value, 0)) / highest;
    svg += Text(kLabel - 6, y + 14, bars[i].label, "end");
    svg += Rect(kLabel, y + 3, w, kRow - 6, "#d95f02",
                bars[i].label + ": " + std::to_string(bars[i].value));
    svg += Text(kLabel + w + 4, y + 14, std::to_string(bars[i].value));
  }
  return svg + "</svg>";
}

std::string ClockChart(double median_minutes, double spread_minutes, bool flagged) {
  constexpr int kWidth = 360, kHeight = 90, kLeft = 20, kRange = 15;
  const double scale = (kWidth - 2 * kLeft) / (2.0 * kRange);
  // Maps minutes to x: -15 is at 20, 0 at 180 and 15 at 340. Values beyond the axis are held at
  // its ends, while the texts below print them unchanged.
  const auto at = [&](double minutes) {
    return kLeft + (std::clamp(minutes, -double(kRange), double(kRange)) + kRange) * scale;
  };
  std::string svg = Open(kWidth, kHeight, "Clock estimate");
  svg += Rect(kLeft, 44, kWidth - 2 * kLeft, 1, "#888");
  for (int minutes = -kRange; minutes <= kRange; minutes += 5) {
    svg += Rect(at(minutes), 40, 1, 9, "#888");
    svg += Text(at(minutes), 62, std::to_string(minutes), "middle");
  }
  const double low = at(median_minutes - spread_minutes / 2),
               high = at(median_minutes + spread_minutes / 2);
  const char* colour = flagged ? "#d7191c" : "#2c7bb6";
  // The minimum of 2 keeps the bar visible when the spread is 0 or both ends are held at one edge:
  // median 20 with spread 1 puts both at 340.
  svg += Rect(low, 34, std::max(high - low, 2.0), 21, colour,
              "spread " + Number(spread_minutes) + " minutes");
  // Drawn after the spread bar so that it stays on top; the shift by 1 centres the mark, 3 units
  // wide.
  svg += Rect(at(median_minutes) - 1, 28, 3, 33, "#000",
              "median " + Number(median_minutes) + " minutes");
  svg += Text(kWidth / 2.0, 18,
              "median " + Number(median_minutes) + " min, spread " + Number(spread_minutes) +
                  " min" + (flagged ? " (flagged)" : ""),
              "middle");
  svg += Text(kWidth / 2.0, 80, "this log's time less the other logs' (minutes)", "middle");
  return svg + "</svg>";
}

}  // namespace zelk
