/*
 * Tests the bad-call and unstable-call functions against a small database, with a scratch
 * directory for the problem file and a virtual console for messages and keys. The tests put pairs
 * straight into the program's lists, call the function and then look at its result, the lists,
 * ZELKLOG.DAT and the transcript. Pair indexes follow the order of the additions, so the calls
 * that remove a pair by index depend on that order.
 */
#include "checks/bad_calls.h"

#include <gtest/gtest.h>

#include "checks/station_data_test_fixture.h"

namespace zelk {
namespace {

// K1ABC stands for a station that sends a zone and has no society, DA0HQ for one that sends a
// society and has no zone (-1). The expected results below rest on these three entries.
struct BadCallsTest : StationDataTest {
  BadCallsTest() {
    AddEntry("K1ABC", 8);
    AddEntry("K1ABC", 5);  // a second entry of one call confirms too
    AddEntry("DA0HQ", -1, "DARC");
  }
};

// The order of the pairs matters. K1ABX with DARC skips K1XYZ, which has no entry, then K1ABC,
// whose zones 8 and 5 and empty society do not fit, and ends at DA0HQ. DL0XX with zone 14 finds
// only DA0HQ, where -1 is not 14 and DARC is not empty, so nothing is confirmed.
TEST_F(BadCallsTest, FindBustedCallTakesTheFirstConfirmedPair) {
  BadCallList& list = program.reference.bad_calls;
  AddBadCallPair(list, "K1ABX", "K1XYZ");    // no database entry: never confirmed
  AddBadCallPair(list, "K1ABX", "K1ABC/P");  // confirmed through root K1ABC
  AddBadCallPair(list, "K1ABX", "DA0HQ");
  AddBadCallPair(list, "DL0XX", "DA0HQ");
  AddBadCallPair(list, "W1GONE", "K1ABC");
  SetBadCall(list, 4, "");  // removed
  struct Case {
    QSORecord qso;
    std::optional<std::string> correct;
  };
  const Case cases[] = {
      {Qso("K1ABX", 8), "K1ABC/P"},
      {Qso("K1ABX", 5), "K1ABC/P"},
      {Qso("K1ABX", -1, "DARC"), "DA0HQ"},   // the third pair fits
      // A zone station's empty society equals the empty one of a QSO that
      // received a number, whatever the number.
      {Qso("K1ABX", 3), "K1ABC/P"},
      {Qso("K1ABX", -1), "K1ABC/P"},
      {Qso("K1ABX", 3, "XYZ"), std::nullopt},  // neither zone nor society fits
      {Qso("K1ABX/P", 8), std::nullopt},      // the call as logged
      {Qso("k1abx", 8), std::nullopt},
      {Qso("DL0XX", -1, "XYZ"), "DA0HQ"},     // both zones missing
      {Qso("DL0XX", 14), std::nullopt},
      {Qso("W1GONE", 8), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindBustedCall(program, c.qso), c.correct)
        << c.qso.call.str() << " " << int(c.qso.received_zone);
  }
}

TEST_F(BadCallsTest, IsBadCallComparesTheRootCall) {
  AddBadCallPair(program.reference.bad_calls, "K1ABX", "K1ABC");
  AddBadCallPair(program.reference.bad_calls, "W1XYZ/P", "W1XY");
  // The pair now has an empty bad call, and the root call of AB is empty as well; the last case
  // checks that the two do not match.
  SetBadCall(program.reference.bad_calls, 0, "");
  AddBadCallPair(program.reference.bad_calls, "N1AA", "N1A");
  const std::pair<const char*, bool> cases[] = {
      {"N1AA", true}, {"N1AA/P", true}, {"DL/N1AA", true},
      {"N1A", false}, {"W1XYZ/P", false},  // its root is not listed
      {"K1ABX", false},                    // removed
      {"AB", false},                       // empty root call
  };
  for (const auto& [call, bad] : cases) EXPECT_EQ(IsBadCall(program, call), bad) << call;
}

TEST_F(BadCallsTest, AddBadCallAutomatically) {
  // The earlier line must still be there at the end, which shows that the notes are appended.
  dir.Put("ZELKLOG.DAT", "EARLIER\r\n");
  EXPECT_TRUE(AddBadCallAutomatically(program, "K1ABX", "K1ABC"));
  EXPECT_FALSE(AddBadCallAutomatically(program, "K1ABX", "K1ABD"));   // listed
  EXPECT_FALSE(AddBadCallAutomatically(program, "K1ABC/P", "K1ABD")); // good call
  // K1ABX/P differs as text from the listed K1ABX, and its root K1ABX has no database entry, so
  // neither test refuses it.
  EXPECT_TRUE(AddBadCallAutomatically(program, "K1ABX/P", "K1ABC"));  // not listed as such
  ASSERT_EQ(BadCallCount(program.reference.bad_calls), 2u);
  EXPECT_EQ(GetGoodCall(program.reference.bad_calls, 1), "K1ABC");
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "EARLIER\r\n"
            "Bad call automatically added = K1ABX  Good call = K1ABC\r\n"
            "Bad call automatically added = K1ABX/P  Good call = K1ABC\r\n");
  // Neither an addition nor a refusal for a listed or good call shows anything on the console.
  EXPECT_EQ(vc.Transcript(), "");
}

TEST_F(BadCallsTest, AProblemFileThatCannotBeWrittenIsPassedOver) {
  // A directory with the problem file's name makes opening it for appending fail, yet the pair
  // must be listed.
  std::filesystem::create_directory(dir.path() / "ZELKLOG.DAT");
  EXPECT_TRUE(AddBadCallAutomatically(program, "K1ABX", "K1ABC"));
  EXPECT_TRUE(IsBadCall(program, "K1ABX"));
}

TEST_F(BadCallsTest, AFullListTakesNoMore) {
  // AddBadCallPair writes no note, so the absence of ZELKLOG.DAT at the end shows that the refused
  // call wrote none either.
  for (size_t i = 0; i < BadCallList::kCapacity; ++i) {
    AddBadCallPair(program.reference.bad_calls, "X" + std::to_string(i), "K1ABC");
  }
  // The stop for a full list waits for a key. This one answers it, and KeysLeft being 0 shows that
  // the wait took place.
  vc.Keys(" ");
  EXPECT_FALSE(AddBadCallAutomatically(program, "K1ABX", "K1ABC"));
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_NE(vc.Transcript().find("Bad call arrays full."), std::string::npos);
  EXPECT_FALSE(dir.Has("ZELKLOG.DAT"));
}

TEST_F(BadCallsTest, UnstableCallsByRootCall) {
  AddUnstableCall(program, "DL/K1ABC/P");
  AddUnstableCall(program, "K1ABC");  // held already
  EXPECT_EQ(program.reference.unstable_calls.calls, std::vector<std::string>{"K1ABC"});
  const std::pair<const char*, bool> cases[] = {
      {"K1ABC", true}, {"K1ABC/M", true}, {"VE3/K1ABC", true}, {"K1AB", false}};
  for (const auto& [call, unstable] : cases) {
    EXPECT_EQ(IsUnstableCall(program, call), unstable) << call;
  }
  // Starts at 1 because K1ABC already holds one place, so the loop fills the list exactly and
  // N1FULL is the first call too many.
  for (size_t i = 1; i < UnstableCallList::kCapacity; ++i)
    AddUnstableCall(program, "W" + std::to_string(i) + "AA");
  AddUnstableCall(program, "N1FULL");
  EXPECT_EQ(program.reference.unstable_calls.calls.size(), UnstableCallList::kCapacity);
  EXPECT_FALSE(IsUnstableCall(program, "N1FULL"));
}

}  // namespace
}  // namespace zelk
