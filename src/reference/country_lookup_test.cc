/*
 * Runs the lookups on a table small enough to trace by hand. SmallTable reads the eight entries of
 * one text constant into a new table for each of the first two tests, and the expected country
 * numbers are positions in that constant. A table carries its previous lookup from one question to
 * the next, so in the test of that memory the order of the questions decides the answers. The last
 * two tests need no table: they check the district digit and letter of a call, and the zones that
 * follow from them.
 */
#include "reference/country_lookup.h"

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/district_zones.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

using C = ContinentType;

const char kSmallFile[] =
    "United States: 05: 08: NA: 0: 0: 5.0: K:\n"
    "    K,W,N,K6[6],K0[7];\n"
    "Guantanamo Bay: 08: 11: NA: 0: 0: 5.0: KG4:\n"
    "    KG4;\n"
    "Blockland: 1: 40: AF: 0: 0: 0: Q3:\n"
    "    K4XQZ,K6XQZ,K2XQZ;\n"
    "Starland: 1: 28: EU: 0: 0: 0: *Q9:\n"
    "    Q9;\n"
    "Qland: 1: 30: AS: 0: 0: 0: Q:\n"
    "    Q;\n"
    "Vienna: 15: 28: EU: 0: 0: -1.0: *4U1V:\n"
    "    4U1V,OE;\n"
    "Austria: 15: 28: EU: 0: 0: -1.0: OE:\n"
    "    OE;\n"
    "Mland: 1: 27: OC: 0: 0: 0: M:\n"
    "    M;\n";

CountryTable SmallTable() {
  RecordedNotices vc;
  CountryTable table;
  ReadCountryFile(vc, SplitLines(kSmallFile), "CTY.DAT", table);
  return table;
}

TEST(CountryLookupTest, RulesOfTheSearch) {
  struct Case {
    const char* call;
    int country;  // index in kSmallFile
    int zone;
    C continent;
  };
  // Q9ABC shows the searches parting: the country passes over *Q9 and goes on to the shorter Q,
  // index 4, while zone and continent stop at *Q9 with 28 and Europe. K1ABC/6 is searched as
  // K6/K1ABC and meets the override K6[6]; W6ABC meets only W and owes its 6 to the call district.
  const std::vector<Case> cases = {
      // A "*" country is passed over by GetCountry only.
      {"Q9ABC", 4, 28, C::Europe},
      // *4U1V answers with OE's country, also when it lists OE itself.
      {"4U1VIC", 6, 28, C::Europe},
      {"OE1ABC", 6, 28, C::Europe},
      // Maritime mobile has no country; zone and continent come from M.
      {"G3ABC/MM", -1, 27, C::Oceania},
      // KG4 with a two-letter suffix is Guantanamo; longer ones are blocks.
      {"KG4AB", 1, 11, C::NorthAmerica},
      {"KG4ABC", 2, 40, C::Africa},
      {"KC4AAA", 2, 40, C::Africa},
      {"KC4A", 2, 40, C::Africa},
      {"KC4", 0, 8, C::NorthAmerica},
      {"KC6AB", 0, 6, C::NorthAmerica},
      // Six-character KA2 / KC6 calls: GetContinent searches them as given.
      {"KA2ABC", 2, 40, C::NorthAmerica},
      {"KC6ABC", 2, 40, C::Africa},
      // United States districts: overrides first, then the call district.
      {"W6ABC", 0, 6, C::NorthAmerica},
      {"K0ABC", 0, 7, C::NorthAmerica},
      {"W5ABC", 0, 7, C::NorthAmerica},
      {"K1ABC", 0, 8, C::NorthAmerica},
      {"K1ABC/6", 0, 6, C::NorthAmerica},
      {"k1abc/7", 0, 6, C::NorthAmerica},
      {"K1ABC/P", 0, 8, C::NorthAmerica},
      {"", -1, -1, C::UnknownContinent},
      {"0ABC", -1, -1, C::UnknownContinent},
      {"ZZ1ZZ", -1, -1, C::UnknownContinent},
  };
  CountryTable table = SmallTable();
  for (const Case& c : cases) {
    EXPECT_EQ(GetCountry(table, c.call, true), c.country) << c.call;
    EXPECT_EQ(GetITUZone(table, c.call), c.zone) << c.call;
    EXPECT_EQ(GetContinent(table, c.call), c.continent) << c.call;
  }
  EXPECT_EQ(GetCountryID(table, 3), "Q9");
  EXPECT_EQ(GetCountryID(table, 0), "K");
  EXPECT_EQ(GetCountryID(table, -1), "");
  // Eight countries were read, so 8 is the first index past the end.
  EXPECT_EQ(GetCountryID(table, 8), "");
}

TEST(CountryLookupTest, TheLastLookupIsRememberedWhateverTheFlag) {
  CountryTable table = SmallTable();
  EXPECT_EQ(GetCountry(table, "k1abc", false), -1);  // lower case: no list
  // This lookup also replaces the remembered k1abc. Without it the next line would get the
  // remembered -1 instead of a search.
  EXPECT_EQ(GetCountry(table, "K1ABC/MM", true), -1);
  EXPECT_EQ(GetCountry(table, "k1abc", true), 0);
  EXPECT_EQ(GetCountry(table, "k1abc", false), 0);  // from the memory
  EXPECT_EQ(GetCountry(table, "K1ABC/MM", false), 0);  // searched as given
  EXPECT_EQ(GetCountry(table, "K1ABC/MM", true), 0);   // from the memory
  // Cut to 12, this call and the next are both W1ABC/MMXXXX. The last call has only 8 characters,
  // so it is searched anew and found to be maritime mobile.
  EXPECT_EQ(GetCountry(table, "W1ABC/MMXXXXXX", false), 0);
  EXPECT_EQ(GetCountry(table, "W1ABC/MMXXXX", true), 0);  // the same 12
  EXPECT_EQ(GetCountry(table, "W1ABC/MM", true), -1);
}

TEST(CountryLookupTest, DistrictDigitAndLetter) {
  struct Case {
    const char* call;
    std::optional<char> digit, letter;
  };
  // Digit and letter may come from different parts: K6/K1ABC takes 6 before the slash and A after
  // it. In K12 the last digit is 2, but the letter follows the last digit that still has a
  // character after it, the 1, and so is itself '2'.
  const std::vector<Case> cases = {
      {"K6/K1ABC", '6', 'A'}, {"UA9XYZ", '9', 'X'}, {"/K1ABC", {}, 'A'},
      {"K1ABC", '1', 'A'},    {"KA9", '9', {}},     {"K12", '2', '2'},
      {"", {}, {}},           {"ABC", {}, {}},      {"9", '9', {}},
      {"VE3ABC/VE8", '3', {}}, {"AB/CD/E1F", {}, 'F'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallDistrictDigit(c.call), c.digit) << c.call;
    EXPECT_EQ(CallDistrictLetter(c.call), c.letter) << c.call;
  }
}

TEST(CountryLookupTest, DistrictZonesOfTheTenCountries) {
  struct Case {
    const char* id;
    std::optional<char> digit, letter;
    int zone;  // with the country's own zone 99
  };
  // An expected 99 means that no district rule applies and the country keeps its own zone, as for
  // CE with 0. A missing digit is different for K and VE, which then give 8 and 0.
  const std::vector<Case> cases = {
      {"K", '0', 'A', 7},   {"K", '5', {}, 7},    {"K", '7', 'A', 6},
      {"K", {}, {}, 8},     {"K", '1', 'A', 8},   {"BY", '0', 'A', 42},
      {"BY", '9', 'A', 43}, {"BY", '1', 'A', 44}, {"CE", '5', 'A', 14},
      {"CE", '6', 'A', 16}, {"CE", '0', 'A', 99}, {"CP", '8', 'A', 12},
      {"CP", '2', 'A', 14}, {"LU", '1', 'W', 16}, {"LU", '1', 'A', 14},
      {"PY", '7', 'A', 13}, {"PY", '1', 'A', 15}, {"UA", '1', 'Z', 19},
      {"UA", '1', 'A', 29}, {"UA", '1', {}, 29},  {"UA", '6', 'A', 29},
      {"UA", '4', 'Y', 29}, {"UA", '4', 'P', 30}, {"UA", '4', 'B', 99},
      {"UA", '2', 'A', 99}, {"UA9", '8', 'T', 32}, {"UA9", '8', 'V', 33},
      {"UA9", '8', 'A', 99}, {"UA9", '9', 'G', 30}, {"UA9", '9', 'O', 31},
      {"UA9", '9', 'K', 21}, {"UA9", '9', 'X', 20}, {"UA9", '9', 'B', 99},
      {"UA9", '0', 'Y', 32}, {"UA9", '0', 'H', 22}, {"UA9", '0', 'L', 34},
      {"UA9", '0', 'U', 33}, {"UA9", '0', 'I', 24}, {"UA9", '0', 'K', 26},
      {"UA9", '0', 'Q', 23}, {"UA9", '0', 'X', 25}, {"UA9", '0', 'Z', 35},
      {"UA9", '0', 'E', 99}, {"UA9", '1', 'A', 99}, {"VE", '9', 'A', 9},
      {"VE", '3', 'A', 4},  {"VE", '4', 'A', 3},  {"VE", '6', 'A', 2},
      {"VE", '8', 'A', 0},  {"VE", {}, {}, 0},    {"VK", '8', 'A', 55},
      {"VK", '6', 'A', 58}, {"VK", '2', 'A', 59}, {"DL", '1', 'A', 99},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DistrictZone(c.id, 99, c.digit, c.letter), c.zone)
        << c.id << " " << c.digit.value_or('-') << c.letter.value_or('-');
}

}  // namespace
}  // namespace zelk
