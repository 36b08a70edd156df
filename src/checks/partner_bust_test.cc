/*
 * Checks the three partner-bust functions from the inside out: the edit distance alone, then the
 * verdict on one call, then the search through a log. The latter two build a small database in a
 * CrossCheckFixture, because a call's presence there turns the distance test off.
 */
#include "checks/partner_bust.h"

#include <gtest/gtest.h>

#include "checks/cross_check_test_fixture.h"
#include "reference/bad_call_list.h"

namespace zelk {
namespace {

using namespace testing;

TEST(OptimalStringAlignmentDistance, EachChangeAdditionDropOrSwapIsOneEdit) {
  struct Case {
    const char* a;
    const char* b;
    int distance;
  };
  const Case cases[] = {
      {"K1ABC", "K1ABC", 0}, {"K1ABC", "K1ABD", 1},  {"K1ABC", "K1AB", 1},
      {"K1ABC", "K1ABCD", 1}, {"K1ABC", "K1BAC", 1}, {"K1ABC", "K1BCA", 2},
      {"K1ABC", "K1AXD", 2},  {"K1ABC", "1KBAC", 2}, {"K1ABC", "K1XYZ", 3},
      {"K1ABC", "K1AB?", 1},  {"K1AB?", "K1AB?", 0}, {"", "K1A", 3},
      // No character is edited twice: CA to ABC is three edits here (two
      // in the unrestricted distance).
      {"CA", "ABC", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OptimalStringAlignmentDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
    // Swapping the arguments turns additions into drops, so the distance must stay the same.
    EXPECT_EQ(OptimalStringAlignmentDistance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

TEST(ShowsOwnCallBusted, AListedBustOfTheOwnRootOrACallNotInTheDatabaseTwoEditsAway) {
  CrossCheckFixture f;
  f.InDatabase("K1ABC", 8);
  f.InDatabase("K1ABD", 8);
  AddBadCallPair(f.p.reference.bad_calls, "W9XYZ", "K1ABC");  // far from K1ABC, but listed
  // K1ABD is one edit away, but its database entry rules out the distance test; the listed pair
  // alone makes it true.
  AddBadCallPair(f.p.reference.bad_calls, "K1ABD", "K1ABC");  // listed, in the database too
  AddBadCallPair(f.p.reference.bad_calls, "W8XYZ", "K1ABCD");  // listed for another call
  struct Case {
    const char* call;
    bool busted;
  };
  // K1AXD/P and DL/K1BAC are measured by their roots, two edits and one swap away. K1XYZ fails at
  // three edits, and W8XYZ fails both ways: its pair names another good call and it is far from
  // K1ABC.
  const Case cases[] = {
      {"W9XYZ", true},     {"K1ABD", true},       {"W8XYZ", false},   {"K1AXD", true},
      {"K1AXD/P", true},   {"DL/K1BAC", true},    {"K1XYZ", false},   {"K1A??", true},
      {"W9XYZ/P", false},  // the listed bad call is the call as logged
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShowsOwnCallBusted(f.p, c.call, "K1ABC"), c.busted) << c.call;
}

TEST(PartnerBustEntry, TheFirstInListOrderOfTheBandAndModeWithinTenMinutes) {
  CrossCheckFixture f;
  f.InDatabase("K1ABC", 8);
  const QSORecord qso = Cw20(200, "W1AW");
  // Entries 0 to 3 fail in turn by time (15 minutes), band, mode and call. Entry 4, nine minutes
  // off and one edit away, is therefore the first match, and the search ends before the later
  // ones.
  const std::vector<QSORecord> other = {
      Cw20(185, "K1ABD"), Qso(BandType::Band40, ModeType::CW, 195, "K1ABD"),
      Qso(BandType::Band20, ModeType::Phone, 196, "K1ABD"), Cw20(197, "UA9AAA"),
      Cw20(209, "K1ABX"), Cw20(210, "K1ABD"), Cw20(211, "K1ABE")};
  EXPECT_EQ(PartnerBustEntry(f.p, other, qso, "K1ABC"), 4);
  EXPECT_EQ(PartnerBustEntry(f.p, std::span(other).first(4), qso, "K1ABC"), -1);
}

}  // namespace
}  // namespace zelk
