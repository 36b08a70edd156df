#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "commands/bust_review/bust_review_commands.h"
#include "commands/bust_review/bust_review_test_fixture.h"
#include "reference/bad_call_list.h"
#include "text/strings.h"

namespace zelk {
namespace {

// K1AA's report holds four uniques at minute 100 on 20 m CW:
//   Q1AAA: W1QSO worked K1AA then (its log shows it), W1LOG did not.
//   Q1BBB: W1ACT was active then by its reverse log, W1QRV was not.
//   Q1CCC: two logs show the QSO: no obvious choice.
//   Q1DDD: nothing known of its possible calls.
struct NewBustCallsignsTest : BustReviewFixture {
  NewBustCallsignsTest() {
    PutReportWith("K1AA", {Unique("Q1AAA", 100, "W1LOG W1QSO"),
                           Unique("Q1BBB", 100, "W1QRV W1ACT"),
                           Unique("Q1CCC", 100, "W1QSO W1QS2"),
                           Unique("Q1DDD", 100, "W1NOL")});
    PutBinaryLog("W1QSO", {Qso("K1AA", 101)});
    PutBinaryLog("W1QS2", {Qso("K1AA", 99)});
    PutBinaryLog("W1LOG", {Qso("DL1AA", 101)});
    PutReverseLog("W1ACT", {Qso("DL1AA", 95)});
    PutReverseLog("W1QRV", {Qso("DL1AA", 300)});
  }
};

TEST_F(NewBustCallsignsTest, AutoModeAddsTheObviousCalls) {
  EXPECT_EQ(Run(NewBustCallsigns, "YNY"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(TranscriptFrom("ZELK logs only?"),
            "ZELK logs only? (Y/N) : N\n"
            "Use AutoMode to add obvious calls first? (Y/N) : Y\n"
            "K1AA.RPT\n"
            "2 pairs added to BADCALLS.DAT from 1 reports\n");
  EXPECT_EQ(program.last_outcome, "2 pairs added to BADCALLS.DAT from 1 reports");
  EXPECT_EQ(dir.Get("BADCALLS.DAT"),
            "Q1AAA         W1QSO\r\n"
            "Q1BBB         W1ACT\r\n");
  EXPECT_FALSE(dir.Has("SEENB4.DAT"));  // AutoMode neither asks nor records it
  EXPECT_FALSE(dir.Has("brc/W1NOL.BRC"));
  EXPECT_TRUE(vc.Transcript().starts_with("                             NEW BUST CALLSIGNS\n"));
}

// Counts the writes of BADCALLS.DAT.
class CountingFileSystem : public FileSystem {
 public:
  using FileSystem::FileSystem;
  int bad_call_writes = 0;

 protected:
  bool RawWrite(int fd, const std::filesystem::path& path, std::string_view bytes) override {
    if (UpperCase(path.filename().string()) == "BADCALLS.DAT") ++bad_call_writes;
    return FileSystem::RawWrite(fd, path, bytes);
  }
};

// AutoMode writes the file once, at its end, however many calls it chose;
// the review screen after each choice.
TEST_F(NewBustCallsignsTest, AutoModeSavesOnceAndTheReviewScreenAfterEachChoice) {
  struct Case {
    const char* what;
    std::string keys;
    int writes;
  };
  const Case cases[] = {
      {"AutoMode", "YNY", 1},
      {"review screen", std::string("YNNN\r ") + std::string("\0M", 2) + "\r", 2},
  };
  for (const Case& c : cases) {
    dir.fs().DeleteIfExists("BADCALLS.DAT");
    dir.fs().DeleteIfExists("SEENB4.DAT");
    CountingFileSystem counting(dir.path());
    VirtualConsole keys;
    Session on_counting{counting, keys};
    keys.Keys(c.keys);
    NewBustCallsigns(on_counting);
    EXPECT_EQ(keys.KeysLeft(), 0u) << c.what;
    EXPECT_EQ(counting.bad_call_writes, c.writes) << c.what;
    EXPECT_EQ(dir.Get("BADCALLS.DAT").substr(0, 21), "Q1AAA         W1QSO\r\n") << c.what;
  }
}

// The wait of a full list is a place where the operator may end the
// program: AutoMode's pairs so far are saved before it.
TEST_F(NewBustCallsignsTest, AutoModeSavesBeforeTheWaitOfAFullList) {
  BadCallList& list = program.reference.bad_calls;
  while (list.pairs.size() + 1 < BadCallList::kCapacity)
    AddBadCallPair(list, "X" + std::to_string(list.pairs.size()), "K1AA");
  // Q1AAA fills the list; Q1BBB meets it full, and the keys end at its wait.
  EXPECT_EQ(Run(NewBustCallsigns, "YNY"), kExitInputEnded);
  EXPECT_TRUE(Shows("Bad call arrays full."));
  EXPECT_TRUE(dir.Get("BADCALLS.DAT").ends_with("\r\nQ1AAA         W1QSO\r\n"));
}

// Scripted keys; reading the last one also runs `change`, as the operator
// may change files while the program waits for that key.
class KeysThatChangeFiles : public Keyboard {
 public:
  KeysThatChangeFiles(std::string keys, std::function<void()> change)
      : keys_(std::move(keys)), change_(std::move(change)) {}
  bool KeyWaiting() override { return false; }
  int ReadKey() override {
    if (keys_.empty()) throw ProgramExit{kExitInputEnded};
    if (keys_.size() == 1) change_();
    const int key = static_cast<unsigned char>(keys_.front());
    keys_.erase(0, 1);
    return key;
  }

 private:
  std::string keys_;
  std::function<void()> change_;
};

// AutoMode remembers what it found of the possible calls' files only up to
// a key wait: after the wait of the full list, W1QSO's log, made out of
// date meanwhile, is looked at again (and told of), so Q1GGG gets no pair
// and no second wait.
TEST_F(NewBustCallsignsTest, AutoModeLooksAfreshAfterTheWaitOfAFullList) {
  PutReportWith("K1AA", {Unique("Q1EEE", 100, "W1QSO"), Unique("Q1FFF", 100, "W1QSO"),
                         Unique("Q1GGG", 100, "W1QSO")});
  auto sink = std::make_unique<BufferSink>(50);
  const BufferSink& screen = *sink;
  Console console(Screen(std::move(sink)), std::make_unique<KeysThatChangeFiles>("YNY ", [&] {
                    MakeOlder("bwr/W1QSO.BWR", "logs/W1QSO.log");
                  }));
  Session waiting{dir.fs(), console};
  BadCallList& list = waiting.reference.bad_calls;
  while (list.pairs.size() + 1 < BadCallList::kCapacity)
    AddBadCallPair(list, "X" + std::to_string(list.pairs.size()), "K1AA");
  EXPECT_NO_THROW(NewBustCallsigns(waiting));  // no key is asked for after the last
  const std::string& t = screen.Transcript();
  const size_t full = t.find("Bad call arrays full.");
  ASSERT_NE(full, std::string::npos);
  EXPECT_EQ(t.find("Bad call arrays full.", full + 1), std::string::npos);
  EXPECT_NE(t.find("Found older .BWR file for W1QSO.", full), std::string::npos);
  EXPECT_TRUE(dir.Get("BADCALLS.DAT").ends_with("\r\nQ1EEE         W1QSO\r\n"));
}

// Escape typed ahead: seen before each report file and, in AutoMode, after
// each unique; the unique it follows is not decided.
TEST_F(NewBustCallsignsTest, EscapeEndsAutoModeAtOnce) {
  struct Case {
    const char* polled;
    const char* bad_calls;
  };
  const Case cases[] = {{"\x1b", ""}, {"x\x1b", ""}, {"xx\x1b", "Q1AAA         W1QSO\r\n"}};
  for (const Case& c : cases) {
    dir.fs().DeleteIfExists("BADCALLS.DAT");
    TypedAheadConsole typed(std::string("YNY") + c.polled);
    Session on_typed{dir.fs(), typed.console};
    NewBustCallsigns(on_typed);
    EXPECT_EQ(dir.Has("BADCALLS.DAT") ? dir.Get("BADCALLS.DAT") : "", c.bad_calls) << c.polled;
    EXPECT_EQ(typed.Transcript().find("K1AA.RPT") != std::string::npos, *c.polled == 'x');
  }
}

TEST_F(NewBustCallsignsTest, TheReviewScreenShowsUniquesWithALikelyCallOnly) {
  // Q1AAA: Enter on the first call (W1QSO, sorted first); Q1BBB: space;
  // Q1CCC: right arrow, Enter (W1QS2). Q1DDD is not shown.
  EXPECT_EQ(Run(NewBustCallsigns, std::string("YNNN\r ") + std::string("\0M", 2) + "\r"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"),
            "Q1AAA         W1QSO\r\n"
            "Q1CCC         W1QS2\r\n");
  EXPECT_EQ(dir.Get("SEENB4.DAT"), "K1AA Q1AAA\r\nK1AA Q1BBB\r\nK1AA Q1CCC\r\nK1AA Q1DDD\r\n");
  EXPECT_EQ(vc.RowText(1), "                            You are checking K1AA");
  EXPECT_EQ(vc.RowText(3).substr(0, 14), "Unique = Q1CCC");

  // Nothing is offered again; "View all" would have shown Q1DDD.
  const size_t before = vc.Transcript().size();
  program.reference.bad_calls = BadCallList{};
  EXPECT_EQ(Run(NewBustCallsigns, "YNNY"), -1);
  EXPECT_EQ(vc.Transcript().find("You are checking", before), std::string::npos);
}

// The review screen leaves the cursor after its list; the next report's
// name still stands on a line of its own.
TEST_F(NewBustCallsignsTest, AReportAfterTheReviewScreenIsNamedOnItsOwnLine) {
  PutReportWith("K2BB", {});
  EXPECT_EQ(Run(NewBustCallsigns, std::string("YNNN  ") + std::string("\0M", 2) + " "), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(Shows(" 20CW    99    14025  K1AA\nK2BB.RPT\n0 pairs added to BADCALLS.DAT from 2 reports\n"))
      << vc.Transcript();
  EXPECT_EQ(vc.ColourAt(1, vc.console().screen().Row() - 2), kRed);
}

TEST_F(NewBustCallsignsTest, ViewAllShowsEveryUniqueAndEscapeStopsAtOnce) {
  EXPECT_EQ(Run(NewBustCallsigns, "YNNY   \x1bX"), -1);
  EXPECT_EQ(vc.KeysLeft(), 1u);
  EXPECT_EQ(vc.RowText(3).substr(0, 14), "Unique = Q1DDD");
  EXPECT_FALSE(dir.Has("brc/W1NOL.BRC"));  // nobody worked W1NOL
  EXPECT_FALSE(dir.Has("BADCALLS.DAT"));
}

TEST_F(NewBustCallsignsTest, ZelkOnlyAndTheQuestionsEscape) {
  PutReportWith("PT5A", {Unique("Q2AAA", 100, "W1QSO")});
  PutBinaryLog("W1QSO", {Qso("PT5A", 100)});
  EXPECT_EQ(Run(NewBustCallsigns, "YYY"), -1);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "Q2AAA         W1QSO\r\n");
  EXPECT_FALSE(Shows("K1AA.RPT"));
  for (const char* keys : {"N", "\x1b", "Y\x1b", "YN\x1b", "YNN\x1b"}) {
    EXPECT_EQ(Run(NewBustCallsigns, keys), -1) << keys;
    EXPECT_EQ(vc.KeysLeft(), 0u) << keys;
  }
  EXPECT_FALSE(dir.Has("SEENB4.DAT"));
}

// A terminal of fewer than 50 rows cannot hold the review screen: the
// command says so and does nothing.
TEST_F(NewBustCallsignsTest, ASmallTerminalGetsTheNoticeInsteadOfTheScreen) {
  VirtualConsole small(24);
  Session on_small{dir.fs(), small};
  small.Keys("YNNN ");
  NewBustCallsigns(on_small);
  EXPECT_EQ(small.KeysLeft(), 0u);
  EXPECT_NE(small.Transcript().find("(Y/N) : N\nThe terminal is 80x24: the utility menu and "
                                    "the review screen need 50 rows\n\nPress any key"),
            std::string::npos);
  EXPECT_FALSE(dir.Has("SEENB4.DAT"));
  // AutoMode draws no screen and runs.
  small.Keys("YNY");
  NewBustCallsigns(on_small);
  EXPECT_TRUE(dir.Has("BADCALLS.DAT"));
}

}  // namespace
}  // namespace zelk
