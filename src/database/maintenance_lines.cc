/*
 * Works out which call a zone check looks up and writes the listing line that sets the stored zone
 * beside the country file's; a separate test counts the digits of a call.
 */
#include "database/maintenance_lines.h"

#include <algorithm>

#include "reference/country_lookup.h"
#include "text/number_format.h"

namespace zelk {

bool HasTwoNumbers(std::string_view call) {
  // Pass a root call: "/" sorts just below "0", so K1/P would count two.
  return std::count_if(call.begin(), call.end(), [](char c) { return c <= '9'; }) >= 2;
}

std::string ZoneTestCall(CountryTable& countries, std::string_view call, int16_t country) {
  if (GetCountry(countries, call, false) == country) return std::string(call);
  return GetCountryID(countries, country) + "/" + std::string(call);
}

std::string ZoneCheckLine(std::string_view test_call, int stored_zone, int file_zone,
                          bool unstable) {
  std::string line;
  if (test_call.size() < 12) line.append(12 - test_call.size(), ' ');
  line.append(test_call);
  if (line.size() < 18) line.append(18 - line.size(), ' ');
  line += FormatInt(stored_zone, 2) + std::string(8, ' ') + FormatInt(file_zone, 2) +
          std::string(5, ' ');
  if (unstable) line += "Call is in unstable list.";
  return line;
}

}  // namespace zelk
