// Where a station is: its ITU zone and continent, read from a country file
// in the usual CTY.DAT layout (country header lines, then prefix lists up to
// a ";", with [zone] and {continent} overrides and =full calls).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelksim {

struct Place {
  std::string country;    // primary prefix, without a leading "*"
  int zone = 0;           // ITU zone
  std::string continent;  // "EU", "NA", ...
  bool zone_listed = false;  // the prefix or call names its own zone
};

struct CountryFile {
  std::map<std::string, Place, std::less<>> prefixes;     // by prefix
  std::map<std::string, Place, std::less<>> full_calls;   // the "=" entries
  std::vector<std::string> plain_prefixes;  // prefixes in file order, for making calls
};

CountryFile ParseCountryFile(std::string_view text);

// The place of an upper-case call, portable forms included (DL/K1ABC is in
// Germany, K1ABC/6 in zone 6); nothing when no prefix of it is listed.
std::optional<Place> Locate(const CountryFile& file, std::string_view call);

}  // namespace zelksim
