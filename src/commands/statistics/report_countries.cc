/*
 * Picks the report countries out of a country table by matching their IDs with a fixed list, and
 * works out rounded percentages. A listed prefix that the table lacks gives no index, so the
 * result can be shorter than the list.
 */
#include "commands/statistics/report_countries.h"

#include <algorithm>
#include <array>

#include "reference/country_lookup.h"
#include "text/number_format.h"

namespace zelk {

bool IsReportCountry(std::string_view prefix) {
  static constexpr std::array<std::string_view, 31> kPrefixes = {
      "K", "VE", "JA", "9A", "BY", "CT", "DL", "HA", "HB9", "G",  "F",
      "I", "SP", "YU", "UA", "UR", "OH", "SM", "OM", "OK",  "LA", "XE",
      "VK", "ZL", "S5", "ES", "YL", "LY", "UA9", "LZ", "LU"};
  return std::find(kPrefixes.begin(), kPrefixes.end(), prefix) != kPrefixes.end();
}

std::vector<int> ReportCountries(const CountryTable& table) {
  std::vector<int> report;
  for (int index = 0; index < int(table.countries.size()); ++index)
    if (IsReportCountry(GetCountryID(table, index))) report.push_back(index);
  return report;
}

int64_t WholePercentage(int64_t count, int64_t denominator) {
  if (denominator == 0) return 0;
  // Divided as doubles so the fraction reaches the rounding: 1 of 8 is 12.5 and gives 13.
  return RoundHalfAway(double(count) * 100 / double(denominator));
}

}  // namespace zelk
