// The fixed countries of the global country report, and the whole-number
// percentages of the country statistics.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "reference/country_table.h"

namespace zelk {

// True when a country's prefix (its CountryID) is one of the 31 report
// countries, compared exactly.
bool IsReportCountry(std::string_view prefix);

// The indexes of the table's report countries, in table order.
std::vector<int> ReportCountries(const CountryTable& table);

// count x 100 / denominator rounded half away from zero; 0 when the
// denominator is 0.
int64_t WholePercentage(int64_t count, int64_t denominator);

}  // namespace zelk
