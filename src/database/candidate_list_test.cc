/*
 * Checks the candidate list in three stages: keeping root calls sorted and single, tallying
 * samples into variants, and deciding from the tally. The tally tests use a fixture with a small
 * country table, while the decision tests set hits directly and need no table. Expected lists are
 * written in full, so order is tested along with content.
 */
#include "database/candidate_list.h"

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

std::vector<std::string> Calls(const CandidateList& list) {
  std::vector<std::string> calls;
  for (const CandidateEntry& e : list.entries) calls.push_back(e.call);
  return calls;
}

// Adds in the order given, so a test can pass calls unsorted and repeated.
CandidateList ListOf(std::initializer_list<const char*> calls) {
  CandidateList list;
  for (const char* call : calls) AddCandidateCall(list, call);
  return list;
}

TEST(CandidateListTest, InsertsRootCallsSortedAndOnce) {
  CandidateList list = ListOf(
      {"K1ABC", "DL1XX", "K1ABC/P", "DL/K1ABC", "K1AB", "9A1A", "K1ABC/2", "DL1XX", "W1AW/MM"});
  // Digits sort before letters, and K1AB comes before the longer K1ABC. The forms with /P, /2 and
  // DL/ all fall on K1ABC.
  EXPECT_EQ(Calls(list), (std::vector<std::string>{"9A1A", "DL1XX", "K1AB", "K1ABC", "W1AW"}));
}

TEST(CandidateListTest, RootOverEightCharactersSharesItsCutEntryButNeverMatches) {
  // The longest call goes in first, so the later ones meet an entry that is already cut.
  CandidateList list = ListOf({"ABCDEFGHIJ", "ABCDEFGH", "ABCDEFGHXY"});
  EXPECT_EQ(Calls(list), std::vector<std::string>{"ABCDEFGH"});
  EXPECT_EQ(FindCandidateCall(list, "ABCDEFGH"), 0);
  EXPECT_EQ(FindCandidateCall(list, "ABCDEFGHIJ"), std::nullopt);
}

TEST(CandidateListTest, FindsByRootCallInShortAndLongLists) {
  CandidateList small = ListOf({"K1ABC", "DL1XX", "G4AAA"});
  EXPECT_EQ(FindCandidateCall(small, "DL1XX"), 0);
  // Sorted, the list is DL1XX, G4AAA, K1ABC, which puts the root of this call at 2.
  EXPECT_EQ(FindCandidateCall(small, "OH/K1ABC/P"), 2);
  EXPECT_EQ(FindCandidateCall(small, "K1AB"), std::nullopt);
  EXPECT_EQ(FindCandidateCall(CandidateList{}, "K1ABC"), std::nullopt);

  CandidateList large;
  // Number order is not text order: K10A sorts before K1A, so many of these insertions land inside
  // the list and not at its end.
  for (int i = 0; i < 50; ++i) AddCandidateCall(large, "K" + std::to_string(i) + "A");
  ASSERT_EQ(large.entries.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    const std::string call = "K" + std::to_string(i) + "A";
    auto found = FindCandidateCall(large, call + "/QRP");
    // Must be an ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(found) << call;
    EXPECT_EQ(large.entries[size_t(*found)].call, call);
  }
  EXPECT_EQ(FindCandidateCall(large, "K50A"), std::nullopt);
}

TEST(CandidateListTest, FillsToCapacity) {
  CandidateList list;
  // Runs until the list is full and not for a fixed count, because W0 to W9 have no root call and
  // share one entry with an empty text.
  for (int i = 0; !list.Full(); ++i) AddCandidateCall(list, "W" + std::to_string(i));
  EXPECT_EQ(list.entries.size(), CandidateList::kCapacity);
}

// Each test gets its own country table, in which United States is country 0 and Germany is 1.
class RecordExchangeVariantTest : public ::testing::Test {
 protected:
  RecordExchangeVariantTest() {
    RecordedNotices vc;
    ReadCountryFile(vc,
                    SplitLines("United States: 05: 08: NA: 37: 91: 5: K:\n"
                               "    K,W,N;\n"
                               "Germany: 14: 28: EU: 51: -10: -1: DL:\n"
                               "    DL,DA;\n"),
                    "CTY.DAT", countries_);
  }

  static QSORecord Sample(const char* call, int zone, const char* society = "") {
    QSORecord r;
    r.call.Set(call);
    r.received_zone = int8_t(zone);
    r.received_society.Set(society);
    return r;
  }

  // Each variant as "country/zone/exchange=hits".
  static std::vector<std::string> Variants(const CandidateEntry& e) {
    std::vector<std::string> out;
    // The array has four places at all times; those from variant_count on hold only defaults and
    // are left out.
    for (size_t i = 0; i < e.variant_count; ++i) {
      const ExchangeVariant& v = e.variants[i];
      out.push_back(std::to_string(v.country) + "/" + std::to_string(v.zone) + "/" + v.exchange +
                    "=" + std::to_string(v.hits));
    }
    return out;
  }

  CountryTable countries_;
};

TEST_F(RecordExchangeVariantTest, SamplesAgreeOnlyWhenCountryZoneAndExchangeAgree) {
  // The entry's own call stays empty, since tallying reads the call from the record and never from
  // the entry.
  CandidateEntry e;
  for (const QSORecord& r : {Sample("K1ABC", 8), Sample("K1ABC", 8), Sample("DL/K1ABC", 8),
                             Sample("K1ABC", 7), Sample("K1ABC", -1, "ARRL"), Sample("K1ABC/P", 8),
                             Sample("K1ABC/MM", 8), Sample("K1ABC", -1, "ARRL")})
    RecordExchangeVariant(e, r, countries_);
  // The first variant gathers K1ABC twice, K1ABC/P and K1ABC/MM, which loses its suffix. DL/K1ABC
  // has the same zone but counts apart, as its prefix makes it country 1. Variants stand in the
  // order first heard.
  EXPECT_EQ(Variants(e), (std::vector<std::string>{"0/8/=4", "1/8/=1", "0/7/=1", "0/-1/ARRL=2"}));
}

// A received number that names no zone is no sample: it neither adds a
// variant nor makes the station unstable.
TEST_F(RecordExchangeVariantTest, NumbersThatNameNoZoneAreNeverLearned) {
  CandidateEntry e;
  for (const QSORecord& r : {Sample("K1ABC", 0), Sample("K1ABC", 91), Sample("K1ABC", 99),
                             Sample("K1ABC", 8), Sample("K1ABC", 90), Sample("K1ABC", 1),
                             Sample("K1ABC", -1)})
    RecordExchangeVariant(e, r, countries_);
  // 1 and 90 are kept while 0 and 91 are dropped, which tests both ends of the range. The four
  // kept values just fill the places, so none is missing for want of room.
  EXPECT_EQ(Variants(e), (std::vector<std::string>{"0/8/=1", "0/90/=1", "0/1/=1", "0/-1/=1"}));
  CandidateEntry only_bad;
  for (int zone : {0, 99, 99}) RecordExchangeVariant(only_bad, Sample("W1AW", zone), countries_);
  EXPECT_EQ(only_bad.variant_count, 0u);
  // Compared with the verdict for an untouched entry: refused samples must leave no trace in the
  // decision.
  EXPECT_EQ(DecideCandidate(only_bad, 1).verdict, DecideCandidate(CandidateEntry{}, 1).verdict);
}

TEST_F(RecordExchangeVariantTest, MaritimeMobileSuffixKeptOnShortCalls) {
  // W1A/MM is only 6 characters: it stays maritime mobile, with no country.
  CandidateEntry e;
  RecordExchangeVariant(e, Sample("W1A/MM", 8), countries_);
  RecordExchangeVariant(e, Sample("W1AB/MM", 8), countries_);
  // A country of -1 is compared like any other, so the call without a country makes a variant of
  // its own.
  EXPECT_EQ(Variants(e), (std::vector<std::string>{"-1/8/=1", "0/8/=1"}));
}

TEST_F(RecordExchangeVariantTest, FifthVariantIsDropped) {
  CandidateEntry e;
  // Zone 5 comes most often but arrives fifth, so all three of its samples are lost. The last 1
  // shows that a known variant still counts once the places are full.
  for (int zone : {1, 2, 3, 4, 5, 5, 5, 1})
    RecordExchangeVariant(e, Sample("K1ABC", zone), countries_);
  EXPECT_EQ(Variants(e), (std::vector<std::string>{"0/1/=2", "0/2/=1", "0/3/=1", "0/4/=1"}));
  // The kept hits are 2, 1, 1 and 1: the total is 5, 4 are required, and the best has 2.
  EXPECT_EQ(DecideCandidate(e, 1).verdict, CandidateVerdict::kUnstable);
}

struct DecisionCase {
  const char* name;
  std::vector<int> hits;  // one number per variant, in the order first seen
  int minimum_hits;
  CandidateVerdict verdict;
  int variant;  // index of the variant added, -1 for none
};

TEST(DecideCandidateTest, DecisionTable) {
  using V = CandidateVerdict;
  // In the names, T is the total of hits and R the hits required, 0.75 x T rounded: T 2 gives 1.5
  // and R 2, T 6 gives 4.5 and R 5, T 7 gives 5.25 and R 5.
  const DecisionCase cases[] = {
      {"1+1: T 2, R 2", {1, 1}, 1, V::kUnstable, 0},
      {"2+1: T 3, R 2", {2, 1}, 1, V::kFound, 0},
      {"2+2: T 4, R 3, first seen wins", {2, 2}, 1, V::kUnstable, 0},
      {"3+2: T 5, R 4", {3, 2}, 1, V::kUnstable, 0},
      {"4+1: T 5, R 4", {4, 1}, 1, V::kFound, 0},
      {"1+3: later variant wins", {1, 3}, 1, V::kFound, 1},
      {"5+2: T 7, R 5", {5, 2}, 1, V::kFound, 0},
      {"4+3: T 7, R 5", {4, 3}, 1, V::kUnstable, 0},
      {"3+3: T 6, R 5", {3, 3}, 1, V::kUnstable, 0},
      {"1+1+1+1", {1, 1, 1, 1}, 1, V::kUnstable, 0},
      {"single sample, minimum 1", {1}, 1, V::kFound, 0},
      {"single variant below the minimum", {2}, 3, V::kNotAdded, -1},
      {"minimum held against the total", {2, 1}, 3, V::kFound, 0},
      {"total below the minimum", {2, 1}, 4, V::kNotAdded, -1},
      {"unstable needs the minimum too", {1, 1}, 3, V::kNotAdded, -1},
      {"no sample, minimum 0", {}, 0, V::kNotAdded, -1},
      {"no sample, minimum negative", {}, -5, V::kNotAdded, -1},
  };
  for (const DecisionCase& c : cases) {
    CandidateEntry e;
    e.call = "K1ABC";
    // Sets the hits without CountVariant, so the variants are alike in all else; the decision
    // looks at nothing but hits and their order.
    for (int h : c.hits) e.variants[e.variant_count++].hits = int16_t(h);
    const CandidateDecision d = DecideCandidate(e, int16_t(c.minimum_hits));
    EXPECT_EQ(d.verdict, c.verdict) << c.name;
    // The distance from the start of the array is the variant's index, which also shows that the
    // decision points into this entry and not to a copy.
    EXPECT_EQ(d.variant ? int(d.variant - e.variants.data()) : -1, c.variant) << c.name;
  }
}

}  // namespace
}  // namespace zelk
