// The lookups on Debian's real country file and call list (hamradio-files).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/country_lookup.h"
#include "reference/district_zones.h"
#include "reference/recorded_notices_test_fixture.h"
#include "text/callsign.h"

namespace zelk {
namespace {

using C = ContinentType;
const std::filesystem::path kShared = "/usr/share/hamradio-files";

// Binary mode hands SplitLines the line ends as they are in the file. A file that cannot be opened
// reads as empty text, so the tests check that it exists first.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  return SplitLines(bytes);
}

// The table is loaded anew for each test, so no remembered lookup passes from one test to another.
// A skip or a failed load in SetUp keeps the test body from running on an empty table.
struct RealFile : ::testing::Test {
  void SetUp() override {
    if (!std::filesystem::exists(kShared / "cty.dat"))
      GTEST_SKIP() << "hamradio-files is not installed (no " << kShared / "cty.dat"
                   << ")";
    ASSERT_TRUE(LoadCountryTable(vc, {kShared}, table));
  }
  // Holds what the load reported; the count line test reads it after SetUp.
  RecordedNotices vc;
  CountryTable table;
};

TEST_F(RealFile, CountLineNamesEveryEntryOfTheFile) {
  // Entries counted here from the file's layout: a header starts in column 1
  // and holds ":", prefix lines are indented.
  int headers = 0;
  for (const std::string& line : FileLines(kShared / "cty.dat"))
    if (!line.empty() && line[0] != ' ' && line[0] != '\t' &&
        line.find(':') != std::string::npos)
      ++headers;
  // The line names the file as the system spells its full path (on Windows
  // with a drive and backslashes).
  const std::string head =
      "There were " + std::to_string(headers) + " countries loaded in from ";
  const std::string line = vc.Transcript();
  ASSERT_TRUE(line.starts_with(head) && line.ends_with("\n")) << line;
  // Cuts the path out between the head and the line end. The assertion before it guarantees both,
  // so the length cannot wrap below zero.
  const std::string named = line.substr(head.size(), line.size() - head.size() - 1);
  // The file system is asked only when the spelling differs, and then compares the files rather
  // than their names.
  EXPECT_TRUE(named == (kShared / "cty.dat").string() ||
              std::filesystem::equivalent(named, kShared / "cty.dat"))
      << named;
  EXPECT_EQ(table.countries.size(), size_t(headers));
}

TEST_F(RealFile, RealCallsGetTheirCountryZoneAndContinent) {
  struct Case {
    const char* call;
    const char* id;
    int zone;
    C continent;
  };
  // Countries are named by primary prefix, since an index is only a position in the installed file
  // and may change with it. An empty id stands for no country: GetCountry gives -1, for which
  // GetCountryID gives empty text.
  const std::vector<Case> cases = {
      {"W6ABC", "K", 6, C::NorthAmerica},     // W6 [6]
      {"K0ABC", "K", 7, C::NorthAmerica},     // K0 [7]
      {"W5ABC", "K", 7, C::NorthAmerica},     // W5 [7]
      {"K1ABC", "K", 8, C::NorthAmerica},     // K, district 1
      {"K1ABC/6", "K", 6, C::NorthAmerica},   // searched as K6/K1ABC
      {"DL/K1ABC/P", "DL", 28, C::Europe},
      {"K1ABC/DL", "DL", 28, C::Europe},
      {"VE8ABC", "VE", 3, C::NorthAmerica},   // VE8 [3] overrides district 8
      {"VE1ABC", "VE", 9, C::NorthAmerica},   // VE, district 1
      {"VE0ABC", "VE", 0, C::NorthAmerica},   // VE, district 0
      {"UA9AA", "UA9", 30, C::Asia},          // UA9, district 9 letter A
      {"UA9XAA", "UA", 20, C::Europe},        // UA9X [20] of European Russia
      {"UA1AAA", "UA", 29, C::Europe},        // U, district 1 letter A
      {"UA1NAA", "UA", 19, C::Europe},        // UA1N [19]
      {"TA1ABC", "TA", 39, C::Europe},        // *TA1 passed over by the country
      {"G3ABC/MM", "", 27, C::Europe},        // MM/G3ABC: zone of MM (GM)
      {"KG4AB", "KG4", 11, C::NorthAmerica},
      {"KG4ABC", "K", 8, C::NorthAmerica},
      {"KA2ABC", "K", 8, C::NorthAmerica},
      {"KC6ABC", "K", 6, C::NorthAmerica},
      {"KH6ABC", "KH6", 61, C::Oceania},
      {"VK6ABC", "VK", 58, C::Oceania},
      {"VK2ABC", "VK", 59, C::Oceania},
      {"JA1ABC", "JA", 45, C::Asia},
      {"PY1ABC", "PY", 15, C::SouthAmerica},
      {"LU1VAA", "LU", 16, C::SouthAmerica},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCountryID(table, GetCountry(table, c.call, true)), c.id) << c.call;
    EXPECT_EQ(GetITUZone(table, c.call), c.zone) << c.call;
    EXPECT_EQ(GetContinent(table, c.call), c.continent) << c.call;
  }
}

// The same answers from a plain walk of the call's list, as the lists were
// read, without the prefix index.
template <typename Rule>
auto WalkLists(const CountryTable& t, std::string s, Rule rule)
    -> decltype(rule(std::declval<const PrefixRec&>())) {
  // The rule returns an optional, and an empty one here means that no listed prefix can match, as
  // for a call beginning with 0.
  if (s.empty() || PrefixListIndex(s[0]) == 0) return std::nullopt;
  const int list = PrefixListIndex(s[0]);
  const bool special =
      s.size() > 3 && (s.starts_with("KC4") ||
                       ((s.starts_with("KC6") || s.starts_with("KG4")) && s.size() != 5));
  for (; !s.empty();) {
    // A record whose rule gives nothing does not end the walk: the next record of the same prefix
    // is tried, then the shorter prefixes.
    for (const PrefixRec& r : PrefixList(t, list))
      if (r.prefix == s)
        if (auto result = rule(r)) return result;
    s.pop_back();
    if (special && (s.size() == 3 || s.size() == 4)) {
      if (s.starts_with("KC4") || s.starts_with("KG4")) s = "K4XQZ";
      else if (s.starts_with("KC6")) s = "K6XQZ";
    }
  }
  return std::nullopt;
}

// Applied for country and zone only. The six-character call is replaced before the walk, so even a
// record of the whole call is not met; the continent walk gets the call unchanged.
std::string SixCharacterBlock(std::string s) {
  if (s.size() == 6 && s.starts_with("KA2")) return "K2XQZ";
  if (s.size() == 6 && s.starts_with("KC6")) return "K6XQZ";
  return s;
}

TEST_F(RealFile, IndexedLookupsAgreeWithAWalkOfTheListsOverMasterScp) {
  if (!std::filesystem::exists(kShared / "MASTER.SCP"))
    GTEST_SKIP() << "no " << kShared / "MASTER.SCP";
  std::vector<std::string> calls;
  for (const std::string& line : FileLines(kShared / "MASTER.SCP")) {
    if (line.empty() || line[0] == '#') continue;
    calls.push_back(line);
    for (const char* form : {"DL/", "VE8/", "KC4/"}) calls.push_back(form + line);
    // With the three forms above, each line of the list gives nine calls.
    for (const char* form : {"/P", "/6", "/MM", "/KH6", "/0"}) calls.push_back(line + form);
  }
  // Keeps a nearly empty list from passing with nothing compared: at nine calls a line, at least
  // 11112 lines are needed.
  ASSERT_GT(calls.size(), 100000u);
  // The walk leaves out the 4U1V rule: the real file stores no prefix of it.
  for (const auto& list : table.prefix_lists)
    for (const PrefixRec& r : list)
      ASSERT_EQ(table.countries[size_t(r.country_index)].primary_prefix.find("4U1V"),
                std::string::npos);
  size_t differences = 0;
  for (const std::string& call : calls) {
    // NormalizeCall is used alone, while GetCountry also upper-cases, so the comparison relies on
    // a list in upper case.
    const std::string s = NormalizeCall(call);
    auto country = [&](const PrefixRec& r) -> std::optional<int16_t> {
      const std::string& primary = table.countries[size_t(r.country_index)].primary_prefix;
      if (primary.find('*') == std::string::npos) return r.country_index;
      return std::nullopt;
    };
    auto zone = [&](const PrefixRec& r) -> std::optional<int16_t> {
      if (r.itu_zone != 0) return r.itu_zone;
      return DistrictZone(GetCountryID(table, r.country_index),
                          table.countries[size_t(r.country_index)].itu_zone,
                          CallDistrictDigit(s), CallDistrictLetter(s));
    };
    auto continent = [&](const PrefixRec& r) -> std::optional<C> {
      return r.continent != C::UnknownContinent
                 ? r.continent
                 : table.countries[size_t(r.country_index)].continent;
    };
    const int16_t want_country =
        s.starts_with("MM/") ? -1 : WalkLists(table, SixCharacterBlock(s), country).value_or(-1);
    const int16_t want_zone = WalkLists(table, SixCharacterBlock(s), zone).value_or(-1);
    const C want_continent =
        WalkLists(table, s, continent).value_or(C::UnknownContinent);
    // GetCountry repeats its last answer when the first 12 characters are the same. The forms of a
    // call of up to 10 characters differ within those 12, so each is really searched.
    if (GetCountry(table, call, true) != want_country ||
        GetITUZone(table, call) != want_zone ||
        GetContinent(table, call) != want_continent) {
      // Only the first nine differing calls are printed; the total is checked after the loop.
      if (++differences < 10) ADD_FAILURE() << call;
    }
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
}  // namespace zelk
