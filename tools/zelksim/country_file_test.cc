/*
 * Checks the country lookup in two ways: against a small country file written out here, whose
 * answers are known for each call, and against full country files, where every headquarters
 * station must be found. The installed file is optional, and without it the second test still runs
 * on the program's own file.
 */
#include "country_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "own_country_file.h"
#include "societies.h"

namespace zelksim {
namespace {

// Holds one example of each special form: a full call with its own zone and continent, a prefix
// with its own zone, and a primary prefix with an asterisk.
constexpr const char* kFile =
    "United States:  05:  08:  NA:  37.53:  91.67:  5.0:  K:\n"
    "    AA,K,N,W,=W1XYZ(4)[7]{SA};\n"
    "Canada:         05:  09:  NA:  44.35:  78.75:  5.0:  VE:\n"
    "    VA,VE;\n"
    "Germany:        14:  28:  EU:  51.00: -10.00: -1.0:  DL:\n"
    "    DA,DL,DL9(14)[29]<50.0/10.0>;\n"
    "Aland Islands:  15:  18:  EU:  60.13: -20.37: -2.0:  *OH0:\n"
    "    OH0;\n";

// W1XYZ would be in zone 8 and NA by its prefix, so 7 and SA show that the full call wins. DL9AA
// against DL1ABC shows the longer prefix winning, and W6XX, N5AB and VA7XY the zones by call area.
TEST(CountryFileTest, LocatesCallsByTheirLongestPrefix) {
  CountryFile file = ParseCountryFile(kFile);
  struct Case {
    const char* call;
    const char* country;
    int zone;
    const char* continent;
  } cases[] = {
      {"K1ABC", "K", 8, "NA"},      {"W6XX", "K", 6, "NA"},      {"N5AB", "K", 7, "NA"},
      {"K1ABC/6", "K", 6, "NA"},    {"W1XYZ", "K", 7, "SA"},     {"VE3ABC", "VE", 4, "NA"},
      {"VA7XY", "VE", 2, "NA"},     {"DL1ABC", "DL", 28, "EU"},  {"DL9AA", "DL", 29, "EU"},
      {"DL/K1ABC", "DL", 28, "EU"}, {"OH0HQ", "OH0", 18, "EU"},  {"K1ABC/P", "K", 8, "NA"},
  };
  for (const Case& c : cases) {
    auto place = Locate(file, c.call);
    ASSERT_TRUE(place) << c.call;
    EXPECT_EQ(place->country, c.country) << c.call;
    EXPECT_EQ(place->zone, c.zone) << c.call;
    EXPECT_EQ(place->continent, c.continent) << c.call;
  }
  // No prefix in the small file begins with J, so the lookup must run out of prefixes and return
  // nothing.
  EXPECT_FALSE(Locate(file, "JA1ABC"));
}

// Returns an empty string when the file cannot be opened, which the test below takes as a reason
// to skip it.
std::string InstalledCountryFile() {
  std::ifstream in("/usr/share/hamradio-files/cty.dat", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CountryFileTest, EveryHeadquartersStationIsPlacedByBothCountryFiles) {
  std::string installed = InstalledCountryFile();
  for (std::string_view text : {OwnCountryFile(), std::string_view(installed)}) {
    if (text.empty()) {
      std::cout << "[  SKIPPED ] no installed cty.dat\n";
      continue;
    }
    CountryFile file = ParseCountryFile(text);
    for (const HeadquartersStation& station : HeadquartersStations()) {
      EXPECT_TRUE(Locate(file, std::string(station.call))) << station.call;
    }
    // The call area rules cover K and VE alone, so this zone has to come from the country file
    // itself.
    EXPECT_EQ(Locate(file, "PT5A")->zone, 15);
  }
}

}  // namespace
}  // namespace zelksim
