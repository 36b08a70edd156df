/*
 * Checks the country file reader and the search for its file. The parsing tests pass text through
 * Read and compare the countries, the stored prefix records, written as short strings by Records,
 * and the notices shown. The search tests give the loader temporary directories, or check the list
 * of places built from explicit values without touching the disk.
 */
#include "reference/country_file.h"

#include <gtest/gtest.h>

#include "platform/exit.h"
#include "platform/program_places.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/country_file_search.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

using C = ContinentType;

CountryTable Read(RecordedNotices& vc, const std::string& text) {
  CountryTable table;
  ReadCountryFile(vc, SplitLines(text), "CTY.DAT", table);
  return table;
}

// Every record of the table as "PREFIX>country/continent/zone", in list order.
std::vector<std::string> Records(const CountryTable& table) {
  std::vector<std::string> out;
  // Lists are numbered from 1, since 0 stands for a prefix that has no list. The result is
  // therefore grouped by list first and by file order only within a list, which is why 3Q8 of the
  // second country comes before Q9 of the first.
  for (int list = 1; list <= CountryTable::kListCount; ++list)
    for (const PrefixRec& r : PrefixList(table, list))
      out.push_back(r.prefix + ">" + std::to_string(r.country_index) + "/" +
                    std::to_string(int(r.continent)) + "/" +
                    std::to_string(r.itu_zone));
  return out;
}

// The listed Q9 does not equal the primary field *Q9, so the reader also tries to add *Q9 itself.
// That record has no list for its "*" and is dropped, which leaves Q9 alone. The 6 in its text is
// the continent value of a record without an override.
TEST(CountryFileTest, HeadersParseAlikeWithBlanksAndTabsAroundColons) {
  const std::vector<std::string> headers = {
      "Exampleland:14:28:EU:41.90:-12.50:-1.0:*Q9:",
      "Exampleland: 14: 28: EU: 41.90: -12.50: -1.0: *Q9:",
      "Exampleland :  14 :\t28\t:  eu  : 41.90 : -12.50 : -1.0 :\t*q9\t:  ",
  };
  for (const std::string& header : headers) {
    RecordedNotices vc;
    CountryTable t = Read(vc, header + "\n    Q9;\n");
    ASSERT_EQ(t.countries.size(), 1u) << header;
    EXPECT_EQ(t.countries[0].itu_zone, 28) << header;
    EXPECT_EQ(t.countries[0].continent, C::Europe) << header;
    EXPECT_EQ(t.countries[0].primary_prefix, "*Q9") << header;
    EXPECT_EQ(Records(t), std::vector<std::string>{"Q9>0/6/0"}) << header;
  }
}

// The comma that ends a line adds no empty item, and the entry goes on because the last character
// is not ";". Bracket parts may stand in any order: 3Q8{OC}<1/2>(3)[300] still leaves 3Q8. An
// override that cannot be read, as in Q8Y{XX}[x], counts as none.
TEST(CountryFileTest, PrefixItemsWithOverridesAndOddPrefixes) {
  RecordedNotices vc;
  CountryTable t = Read(vc,
      "Exampleland: 14: 28: EU: 41.90: -12.50: -1.0: *Q9:\n"
      "    Q9,QW9,Q9A[29]{AF};\n"
      "Spaced land :14 :\t27\t:\tAF :1:2:3: Q8 :\n"
      "    Q3DA(38)[57],Q1ABC<42.0/71.5>,0Q8,*Q8,Q8ABCDEFGH, Q8Z,\n"
      "    Q8Y{XX}[x],3Q8{OC}<1/2>(3)[300];\n"
      "Repeatland: 5: 6: SA: 0: 0: 0: Q7:\n"
      "    Q7,\n"
      "    q7b;\n"
      "Nolistland: 5: 8: OC: 0: 0: 0: Q6:\n"
      "    Q6A ;  \n"
      "    Q6B;\n"
      "Noprimary: 1: 2: AS:\n"
      "    Q5;\n");
  ASSERT_EQ(t.countries.size(), 5u);
  EXPECT_EQ(t.countries[1].primary_prefix, "Q8");
  EXPECT_EQ(t.countries[1].continent, C::Africa);
  // This header ends after the continent, so its later fields stay empty. An empty primary prefix
  // adds no record, and Q5 is the country's only one.
  EXPECT_EQ(t.countries[4].primary_prefix, "");
  EXPECT_EQ(t.countries[4].continent, C::Asia);
  EXPECT_EQ(t.countries[4].itu_zone, 2);
  // *Q9, 0Q8, *Q8 and " Q8Z" are not stored; 8 characters are cut to 7;
  // an unlisted primary prefix comes last with the country's own values;
  // "Q6A ;  " does not end its entry, so Q6B still belongs to Nolistland;
  // a zone of 300 is kept as the 8-bit field keeps it (44).
  EXPECT_EQ(Records(t), (std::vector<std::string>{
                            "3Q8>1/5/44",
                            "Q9>0/6/0", "QW9>0/6/0", "Q9A>0/3/29",
                            "Q3DA>1/6/57", "Q1ABC>1/6/0", "Q8ABCDE>1/6/0",
                            "Q8Y>1/6/0", "Q8>1/3/27",
                            "Q7>2/6/0", "Q7B>2/6/0",
                            "Q6A >3/6/0", "Q6B>3/6/0", "Q6>3/5/8",
                            "Q5>4/6/0"}));
  EXPECT_EQ(vc.Transcript(), "There were 5 countries loaded in from CTY.DAT\n");
}

// A line without a colon is skipped. The "remaining mults" line does hold one, so it must be
// recognised before the header test or it would start a country of its own.
TEST(CountryFileTest, RemainingMultsEndsTheEntriesAndTheFileEndMayEndOne) {
  RecordedNotices vc;
  CountryTable t = Read(vc,
      "Comment line without colon\n"
      "Firstland: 1: 2: NA: 0: 0: 0: Q1:\n"
      "    Q1;\n"
      "   remaining mults: Q2\n"
      "Secondland: 1: 2: NA: 0: 0: 0: Q2:\n"
      "    Q2;\n");
  EXPECT_EQ(t.countries.size(), 1u);
  EXPECT_EQ(vc.Transcript(), "There were 1 countries loaded in from CTY.DAT\n");

  RecordedNotices open_end;
  // With neither "," nor ";" left, L1B runs to the end of the line, and the end of the file closes
  // the entry. L1 is not among the items, so it is added last with the country's own continent and
  // zone.
  t = Read(open_end, "Lastland: 1: 2: NA: 0: 0: 0: L1:\n    L1A,L1B");
  EXPECT_EQ(Records(t), (std::vector<std::string>{"L1A>0/6/0", "L1B>0/6/0",
                                                  "L1>0/0/2"}));
}

std::string Entries(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "Land" + std::to_string(i) + ": 1: 2: EU: 0: 0: 0: Q" +
            std::to_string(i) + ":\n    Q" + std::to_string(i) + ";\n";
  return text;
}

// The reader stops when the countries held plus one reach the room of 510. With 508 held the sum
// is 509 and one more is stored; with 509 held it is 510 and the program stops.
TEST(CountryFileTest, AtMost509CountriesLoad) {
  RecordedNotices full;
  EXPECT_EQ(Read(full, Entries(509)).countries.size(), 509u);

  RecordedNotices over;
  // The exception is caught by hand so that its status can be checked. Both notices are given
  // before the throw, so the transcript is complete afterwards.
  try {
    Read(over, Entries(510));
    FAIL() << "the 510th country did not stop the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitStopped);
  }
  EXPECT_EQ(over.Transcript(),
            "Too many entries found in country file!\nMaximum countries = 510\n");
}

TEST(CountryFileTest, SearchPlacesInOrderAndTheFirstHitIsRead) {
  TestDirectory empty;
  TestDirectory second;
  TestDirectory third;
  second.Put("cty.dat", "Firstland: 1: 2: NA: 0: 0: 0: Q1:\n    Q1;\n");
  // This file is empty, so reading it in place of the second directory's would give 0 countries,
  // not 1.
  third.Put("CTY.DAT", "");
  RecordedNotices vc;
  CountryTable table;
  EXPECT_TRUE(LoadCountryTable(vc, {empty.path(), second.path(), third.path()},
                               table));
  EXPECT_EQ(table.countries.size(), 1u);
  EXPECT_EQ(vc.Transcript(), "There were 1 countries loaded in from " +
                                 (second.path() / "cty.dat").string() + "\n");

  RecordedNotices none;
  // The table still holds the country read above; a failed load must empty it too.
  EXPECT_FALSE(LoadCountryTable(none, {empty.path()}, table));
  EXPECT_TRUE(table.countries.empty());
  EXPECT_EQ(Records(table), std::vector<std::string>{});
  EXPECT_EQ(none.Transcript(), "");
}

TEST(CountryFileTest, StandardPlacesKeepTheirOrder) {
  const std::string sep(PathListSeparators());  // ":" on POSIX, ";" on Windows
  // The ";" splits DAVIT's list on every system, and the doubled separator in the last argument
  // makes an empty entry that must vanish.
  const std::vector<std::filesystem::path> places = CountryFilePlacesFrom(
      "/contest/work/", "/davit/a;/davit/b" + sep + "/davit/c", "/opt/zelk",
      "/usr/bin" + sep + sep + "/bin");
  std::vector<std::filesystem::path> expected = {
      "/contest/work", "/contest", "/davit/a", "/davit/b", "/davit/c",
      "/opt/zelk", "/usr/bin", "/bin"};
  const std::vector<std::filesystem::path> last = LastCountryFilePlaces();
  expected.insert(expected.end(), last.begin(), last.end());
  EXPECT_EQ(places, expected);
  // Lists are cut to 80 characters; no program directory is left out.
  const std::string long_path = std::string(75, 'p') + sep + "/abcdefgh";
  // The "/" and 75 letters make 76 characters and the separator 77, so 3 characters of "/abcdefgh"
  // fit within 80. Places 0 and 1 are "/w" and its parent.
  const auto cut = CountryFilePlacesFrom("/w", "", "", "/" + long_path);
  EXPECT_EQ(cut[2], "/" + std::string(75, 'p'));
  EXPECT_EQ(cut[3], "/ab");
  EXPECT_EQ(cut[4], last[0]);
}

}  // namespace
}  // namespace zelk
