/*
 * Checks the small operator-kept lists by writing their files into a test directory, loading them,
 * and comparing the entries, the notices and any file written back. The lists differ in how they
 * treat blank lines, letter case, long words and a full list, and the input lines are built to
 * show those differences. Notices go to a recorder, which also holds the keys a wait would read,
 * so a key still left proves that nobody waited. The last tests put questions to the file of seen
 * texts, where each answer depends on the questions and file changes before it.
 */
#include <gtest/gtest.h>

#include "platform/exit.h"
#include "platform/test_directory.h"
#include "reference/bad_call_list.h"
#include "reference/dupe_exceptions.h"
#include "reference/ignore_cross_check.h"
#include "reference/recorded_notices_test_fixture.h"
#include "reference/seen_before.h"
#include "reference/unstable_calls.h"
#include "reference/zero_point_calls.h"

namespace zelk {
namespace {

TEST(BadCallListTest, LoadsUpperCasedPairsAndSavesThemInColumns) {
  TestDirectory dir;
  // The lines mix both kinds of line end. The blank line takes no place in the list, a third word
  // is ignored, and W1XX, with no second word, is still a pair with an empty good call.
  dir.Put("BADCALLS.DAT", "k1abd k1abc\r\n\r\n   DL1AVC   DL1ABC  extra\nW1XX\n");
  RecordedNotices vc;
  BadCallList list;
  LoadBadCalls(vc, dir.fs(), list);
  EXPECT_EQ(vc.Transcript(), "There were 3 bad calls loaded in from BADCALLS.DAT\n");
  EXPECT_EQ(GetBadCall(list, 0), "K1ABD");
  EXPECT_EQ(GetGoodCall(list, 0), "K1ABC");
  EXPECT_EQ(GetGoodCall(list, 2), "");
  EXPECT_EQ(GetBadCall(list, 3), "");
  EXPECT_EQ(GetBadCall(list, 99999), "");
  EXPECT_TRUE(IsListedBadCall(list, "DL1AVC"));
  EXPECT_FALSE(IsListedBadCall(list, "DL1AVC/P"));  // exact, no root call
  // A removed pair keeps its place but is never found nor saved.
  SetBadCall(list, 1, "");
  EXPECT_FALSE(IsListedBadCall(list, "DL1AVC"));
  EXPECT_FALSE(IsListedBadCall(list, ""));
  EXPECT_EQ(BadCallCount(list), 3u);
  // The bad call is padded to 14 columns, so W1XX is followed by ten blanks although no good call
  // comes after it.
  SaveBadCalls(dir.fs(), list);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"),
            "K1ABD         K1ABC\r\nW1XX          \r\n");
}

TEST(BadCallListTest, SeveralPairsForOneBadCallKeepTheirOrderThroughChanges) {
  BadCallList list;
  AddBadCallPair(list, "K1ABD", "K1ABC");
  AddBadCallPair(list, "W1AW", "W1AX");
  AddBadCallPair(list, "K1ABD", "K1ABE");
  AddBadCallPair(list, "K1ABDXXXXXXXXXX", "Q");  // cut to 12
  EXPECT_EQ(PairsWithBadCall(list, "K1ABD"), (std::vector<uint32_t>{0, 2}));
  // Pair 1 must go between 0 and 2, not after them: the positions found for a call stay in list
  // order whatever the order of the changes.
  SetBadCall(list, 1, "K1ABD");
  EXPECT_EQ(PairsWithBadCall(list, "K1ABD"), (std::vector<uint32_t>{0, 1, 2}));
  SetBadCall(list, 0, "W1AW");
  EXPECT_EQ(PairsWithBadCall(list, "K1ABD"), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(PairsWithBadCall(list, "W1AW"), (std::vector<uint32_t>{0}));
  // Both this call and the one added above are cut to K1ABD and seven X, so they match.
  EXPECT_TRUE(IsListedBadCall(list, "K1ABDXXXXXXXYYY"));
}

// The key waits after these lines are the caller's (start-up tests).
TEST(BadCallListTest, MissingFileAndFullListGiveFalseWithoutAKey) {
  TestDirectory dir;
  RecordedNotices missing;
  // A key is offered so that a wait would take it; one key left afterwards shows that none was
  // asked for.
  missing.Keys("x");
  BadCallList list;
  EXPECT_FALSE(LoadBadCalls(missing, dir.fs(), list));
  EXPECT_EQ(missing.KeysLeft(), 1u);
  EXPECT_EQ(missing.Transcript().substr(0, 35), "Unable to open file BADCALLS.DAT!!\n");
  SaveBadCalls(dir.fs(), list);  // an empty list writes nothing
  EXPECT_FALSE(dir.Has("BADCALLS.DAT"));

  std::string lines;
  // The loop runs to kCapacity inclusive, which makes one pair more than the list holds.
  for (size_t i = 0; i <= BadCallList::kCapacity; ++i) lines += "B" + std::to_string(i) + " G\n";
  dir.Put("BADCALLS.DAT", lines);
  RecordedNotices full;
  full.Keys("x");
  EXPECT_FALSE(LoadBadCalls(full, dir.fs(), list));
  EXPECT_EQ(BadCallCount(list), BadCallList::kCapacity);
  EXPECT_EQ(full.KeysLeft(), 1u);
  EXPECT_EQ(full.Transcript().substr(0, 27), "Filled up bad call array!!\n");
  EXPECT_EQ(full.Transcript().find("There were"), std::string::npos);
  // Adding to a full list drops the pair without an error.
  AddBadCallPair(list, "MORE", "X");
  EXPECT_FALSE(IsListedBadCall(list, "MORE"));
}

TEST(UnstableCallsTest, RootCallsLoadedAndSaved) {
  TestDirectory dir;
  // The first word is reduced to its root call in upper case, K1ABC. Unlike in the bad call list,
  // the blank line takes a place, so three places are gone before the numbered calls and the last
  // one to fit is number capacity - 4.
  std::string lines = "  dl/k1abc/p  trailing\n\nW1AW\n";
  const size_t capacity = UnstableCallList::kCapacity;
  for (size_t i = 0; i < capacity; ++i) lines += "N" + std::to_string(i) + "X\n";
  dir.Put("UNSTABLE.DAT", lines);
  RecordedNotices vc;
  UnstableCallList list;
  LoadUnstableCalls(vc, dir.fs(), list);
  EXPECT_EQ(vc.Transcript(),
            "There were " + std::to_string(capacity) + " unstable calls loaded in.\n");
  EXPECT_EQ(list.calls[0], "K1ABC");
  EXPECT_EQ(list.calls[1], "");
  EXPECT_TRUE(HoldsUnstableCall(list, "W1AW"));
  EXPECT_TRUE(HoldsUnstableCall(list, "N" + std::to_string(capacity - 4) + "X"));
  // beyond the capacity
  EXPECT_FALSE(HoldsUnstableCall(list, "N" + std::to_string(capacity - 3) + "X"));
  EXPECT_FALSE(AppendUnstableCall(list, "K9ZZZ"));
  SaveUnstableCalls(dir.fs(), list);
  // The empty entry is written back as an empty line, so the places of the later calls survive a
  // save and a load.
  EXPECT_EQ(dir.Get("UNSTABLE.DAT").substr(0, 15), "K1ABC\r\n\r\nW1AW\r\n");

  UnstableCallList empty;
  // Saving an empty list here clears the old contents, whereas SaveBadCalls writes nothing for
  // one.
  SaveUnstableCalls(dir.fs(), empty);
  EXPECT_EQ(dir.Get("UNSTABLE.DAT"), "");
  RecordedNotices none;
  TestDirectory bare;
  // The list is still full from the first load; a missing file must empty it, not leave the old
  // calls.
  LoadUnstableCalls(none, bare.fs(), list);
  EXPECT_TRUE(list.calls.empty());
  EXPECT_EQ(none.Transcript(), "");
}

TEST(SmallListsTest, DupeExceptionsIgnoreCrossCheckAndZeroPointCalls) {
  TestDirectory dir;
  // Five words are taken from the first line: LONGTEXT is cut to 6, 200 becomes 200 - 256 = -56,
  // and x, being no number, gives 0. The second line is not read.
  dir.Put("DUPEXCPT.DAT", "  k1abc LONGTEXT 200 b x\nW1AW A 1 B 2\n");
  dir.Put("IGNORECC.DAT", "K1ABC \nw1aw\nABCDEFGHIJKLMNOP\n");
  // The root call K1ABCDEFGH is cut to 8 characters when stored. Lines that are empty or hold only
  // blanks are not counted, which leaves two calls.
  dir.Put("ZEROPT.DAT", "  DL/K1ABCDEFGH/P x\n\n  \nW1AW\n");
  RecordedNotices vc;
  DupeExceptionList dupes;
  IgnoreCrossCheckList ignore;
  ZeroPointList zero;
  LoadDupeExceptions(vc, dir.fs(), dupes);
  LoadIgnoreCrossCheck(vc, dir.fs(), ignore);
  LoadZeroPointCalls(vc, dir.fs(), zero);
  EXPECT_EQ(vc.Transcript(),
            "There were 1 dupe exceptions loaded in.\n"
            "There were 3 ignore cross check entries loaded in.\n"
            "There were 2 zero point calls loaded in.\n");
  ASSERT_EQ(dupes.entries.size(), 1u);
  EXPECT_EQ(dupes.entries[0].call, "k1abc");
  EXPECT_EQ(dupes.entries[0].first_text, "LONGTE");
  EXPECT_EQ(dupes.entries[0].first_number, -56);  // 200 kept as 8 bits keep it
  EXPECT_EQ(dupes.entries[0].second_number, 0);
  EXPECT_EQ(ignore.entries,
            (std::vector<std::string>{"K1ABC ", "w1aw", "ABCDEFGHIJKL"}));
  EXPECT_EQ(zero.calls, (std::vector<std::string>{"K1ABCDEF", "W1AW"}));
  EXPECT_TRUE(IsZeroPointCall(zero, "W1AW/P"));
  // The stored entry is the cut K1ABCDEF, and the full ten-character call does not match it.
  EXPECT_FALSE(IsZeroPointCall(zero, "K1ABCDEFGH"));
}

TEST(SmallListsTest, LongIgnoreListKeeps41AndTooManyZeroPointCallsStop) {
  TestDirectory dir;
  std::string lines;
  for (int i = 0; i < 3001; ++i) lines += "K" + std::to_string(i) + "AB\n";
  dir.Put("IGNORECC.DAT", lines);
  dir.Put("ZEROPT.DAT", lines);
  RecordedNotices vc;
  IgnoreCrossCheckList ignore;
  LoadIgnoreCrossCheck(vc, dir.fs(), ignore);
  EXPECT_EQ(ignore.entries.size(), 41u);
  ZeroPointList zero;
  // The exception is caught by hand because its status matters: the recorder has no keys, so a key
  // wait would also throw ProgramExit, but with kExitInputEnded.
  try {
    LoadZeroPointCalls(vc, dir.fs(), zero);
    FAIL() << "the 3001st zero-point call did not stop the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitStopped);
  }
  EXPECT_NE(vc.Transcript().find("Too many calls in ZEROPT.DAT\n"), std::string::npos);
}

TEST(SeenBeforeTest, NewOnceThenSeenAlsoAfterAFileWithoutLastLineEnd) {
  TestDirectory dir;
  SeenTexts seen;
  EXPECT_FALSE(SeenBefore(dir.fs(), seen, "K1ABC  K1ABD"));
  EXPECT_TRUE(SeenBefore(dir.fs(), seen, "K1ABC  K1ABD"));
  EXPECT_EQ(dir.Get("SEENB4.DAT"), "K1ABC  K1ABD\r\n");
  // The new contents differ from the remembered file, so the lines are read again, and the missing
  // line end is noted. The next append therefore ends OLD LINE first, which keeps NEW on a line of
  // its own.
  dir.Put("SEENB4.DAT", "OLD LINE");
  EXPECT_FALSE(SeenBefore(dir.fs(), seen, "NEW"));
  EXPECT_TRUE(SeenBefore(dir.fs(), seen, "OLD LINE"));
  EXPECT_TRUE(SeenBefore(dir.fs(), seen, "NEW"));
  EXPECT_EQ(dir.Get("SEENB4.DAT"), "OLD LINE\r\nNEW\r\n");
}

// The lines are kept between questions only while the file is the one they
// came from: a file written, replaced by one of the same size, or removed in
// between is read again.
TEST(SeenBeforeTest, AFileChangedBetweenTwoQuestionsIsReadAgain) {
  TestDirectory dir;
  SeenTexts seen;
  EXPECT_FALSE(SeenBefore(dir.fs(), seen, "K1ABC  K1ABD"));
  // The size cannot give the change away; the other parts of the file's status, such as its time
  // stamps, must.
  dir.Put("SEENB4.DAT", "K1ABC  K1ABE\r\n");  // the same size
  EXPECT_FALSE(SeenBefore(dir.fs(), seen, "K1ABC  K1ABD"));
  EXPECT_TRUE(SeenBefore(dir.fs(), seen, "K1ABC  K1ABE"));
  SeenTexts other;  // a second reader appends meanwhile
  EXPECT_FALSE(SeenBefore(dir.fs(), other, "BY OTHER"));
  // The other reader's append changed the file's status, so this reader drops its lines and finds
  // the new one.
  EXPECT_TRUE(SeenBefore(dir.fs(), seen, "BY OTHER"));
  dir.fs().DeleteIfExists("SEENB4.DAT");
  // With the file gone the remembered lines are dropped too, so a text seen before counts as new
  // and becomes the only line of the new file.
  EXPECT_FALSE(SeenBefore(dir.fs(), seen, "BY OTHER"));
  EXPECT_EQ(dir.Get("SEENB4.DAT"), "BY OTHER\r\n");
}

}  // namespace
}  // namespace zelk
