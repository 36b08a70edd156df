/*
 * Runs the bust-call command against reports in a test directory with keys typed ahead, then
 * checks the transcript and the files left behind. The fixture's two reports offer four uniques in
 * a fixed order, and the key strings rely on it: two single keys for the opening questions, then
 * one line per prompt. A count of zero keys left shows that the command asked exactly as often as
 * expected.
 */
#include <gtest/gtest.h>

#include "commands/bust_review/bust_review_commands.h"
#include "commands/bust_review/bust_review_test_fixture.h"
#include "commands/shell/console_notices.h"
#include "database/call_database.h"
#include "reference/bad_call_list.h"

namespace zelk {
namespace {

TEST(BustDisplayLine, PadsTheUniqueAndAddsEachPossibleCall) {
  EXPECT_EQ(BustDisplayLine("Q1AAA", {"Q1AAB", "Q1AAC"}), "     Q1AAA   Q1AAB Q1AAC");
  EXPECT_EQ(BustDisplayLine("DL1234567890", {"DL1A"}), "DL1234567890   DL1A");
  // Uncut, this line would be 12 + 20 x 13 = 272 characters long.
  const std::vector<std::string> many(20, "DL1234567890");
  EXPECT_EQ(BustDisplayLine("Q1AAA", many).size(), 80u);
}

// Q1BBB has no possible calls and is passed over, so the prompts come for Q1AAA, Q1CCC, Q1DDD and
// Q1EEE, in that order.
struct BustCallsignsTest : BustReviewFixture {
  BustCallsignsTest() {
    PutReportWith("K1AA", {Unique("Q1AAA", 10, "Q1AAB Q1AAC"), Unique("Q1BBB", 11, ""),
                           Unique("Q1CCC", 12, "Q1CCD")});
    PutReportWith("PT5A", {Unique("Q1DDD", 20, "Q1DDE Q1DDF"), Unique("Q1EEE", 21, "Q1EEF")});
  }
};

// An answer that is no call sign is asked again: it never becomes the
// correct call of a pair.
TEST_F(BustCallsignsTest, AnAnswerThatIsNoCallSignIsAskedAgain) {
  // Three refused answers and then Q1AAX serve Q1AAA. For Q1CCC two blanks are typed: they are not
  // the single blank that picks the first possible call, so the question comes again and EXIT ends
  // the run.
  EXPECT_EQ(Run(BustCallsigns, "YN../../EVIL\n*\n/TMP/X\nQ1AAX\n  \nEXIT\n"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(Shows("     Q1AAA   Q1AAB Q1AAC\n"
                    "Enter correct call (or none) : ../../EVIL\n"
                    "Enter correct call (or none) : *\n"
                    "Enter correct call (or none) : /TMP/X\n"
                    "Enter correct call (or none) : Q1AAX\n"
                    "     Q1CCC   Q1CCD\n"
                    "Enter correct call (or none) :   \n"
                    "Enter correct call (or none) : EXIT\n"))
      << vc.Transcript();
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "Q1AAA         Q1AAX\r\n");
}

TEST_F(BustCallsignsTest, ShowsEachUniqueWithPossibleCallsAndSavesThePairsOnce) {
  // One answer of each kind: a blank takes Q1AAB, Q1CCX is typed though it was not among the calls
  // shown, an empty line leaves Q1DDD alone, and the lower-case q1eez is stored as Q1EEZ.
  EXPECT_EQ(Run(BustCallsigns, "YN \nQ1CCX\n\nq1eez\n"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(vc.Transcript(),
            "                               BUST CALLSIGNS\n\n"
            "This procedure will look at the various .RPT files for calls that might be\n"
            "incorrect and allow you to insert them into the BADCALLS.DAT file,\n\n"
            "Hitting a RETURN with no entry leaves the call alone; a single blank and\n"
            "RETURN marks the first call shown as bad.\n"
            "Entering EXIT as the call will stop the procedure.\n\n"
            "Okay to proceed? (Y/N) : Y\n"
            "ZELK logs only? (Y/N) : N\n"
            "K1AA.RPT\n"
            "     Q1AAA   Q1AAB Q1AAC\n"
            "Enter correct call (or none) :  \n"
            "     Q1CCC   Q1CCD\n"
            "Enter correct call (or none) : Q1CCX\n"
            "PT5A.RPT\n"
            "     Q1DDD   Q1DDE Q1DDF\n"
            "Enter correct call (or none) : \n"
            "     Q1EEE   Q1EEF\n"
            "Enter correct call (or none) : q1eez\n");
  EXPECT_EQ(dir.Get("BADCALLS.DAT"),
            "Q1AAA         Q1AAB\r\n"
            "Q1CCC         Q1CCX\r\n"
            "Q1EEE         Q1EEZ\r\n");
  // Q1DDD was left alone, so it gets no line here, while SEENB4.DAT below does list it.
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"),
            "Bad call automatically added = Q1AAA  Good call = Q1AAB\r\n"
            "Bad call automatically added = Q1CCC  Good call = Q1CCX\r\n"
            "Bad call automatically added = Q1EEE  Good call = Q1EEZ\r\n");
  EXPECT_EQ(dir.Get("SEENB4.DAT"),
            "     Q1AAA   Q1AAB Q1AAC\r\n"
            "     Q1CCC   Q1CCD\r\n"
            "     Q1DDD   Q1DDE Q1DDF\r\n"
            "     Q1EEE   Q1EEF\r\n");
  EXPECT_EQ(vc.RowText(1).find("BUST CALLSIGNS"), 31u);
  EXPECT_EQ(vc.ColourAt(1, 12), kRed);   // the report's name
  // Column 6 holds the first letter of Q1AAA, after the five blanks of padding.
  EXPECT_EQ(vc.ColourAt(6, 13), kCyan);  // the display line

  // A later run (the bad-call list as it was at the start) offers nothing
  // already seen, Q1DDD included though it was left alone.
  program.reference.bad_calls = BadCallList{};
  // The transcript keeps growing over both runs, so the search for a prompt below starts where the
  // first run ended.
  const std::string before = vc.Transcript();
  EXPECT_EQ(Run(BustCallsigns, "YN"), -1);
  EXPECT_TRUE(vc.Transcript().ends_with("ZELK logs only? (Y/N) : N\nK1AA.RPT\nPT5A.RPT\n"));
  EXPECT_EQ(vc.Transcript().find("Enter correct", before.size()), std::string::npos);
}

TEST_F(BustCallsignsTest, APairMarkedEarlyIsSavedThoughLaterUniquesAreAnsweredEmpty) {
  // Only the first answer names a call; the three empty ones after it must not reset the flag that
  // asks for the save.
  EXPECT_EQ(Run(BustCallsigns, "YN \n\n\n\n"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "Q1AAA         Q1AAB\r\n");
}

TEST_F(BustCallsignsTest, ExitStopsTheReviewAndStillSaves) {
  // The lower-case exit is typed at Q1CCC, in the first report, so the second report is not even
  // opened.
  EXPECT_EQ(Run(BustCallsigns, "YNQ1AAZ\nexit\nX"), -1);
  EXPECT_EQ(vc.KeysLeft(), 1u);  // no closing key wait: X is the menu's
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "Q1AAA         Q1AAZ\r\n");
  EXPECT_EQ(vc.Transcript().find("PT5A.RPT"), std::string::npos);
}

TEST_F(BustCallsignsTest, SavesWhenAnAnswerWasTypedEvenIfThePairWasRefused) {
  // Saving lines the calls up in columns, so the changed spacing below is the proof that the file
  // was rewritten.
  dir.Put("BADCALLS.DAT", "OLD1   OLD2\n");  // as hand-written, not as saved
  AddBadCallPair(program.reference.bad_calls, "OLD1", "OLD2");
  // With Q1AAA in the database the pair is refused. The blank answer has still counted as entered,
  // so the list is saved, holding only the old pair.
  AddDatabaseEntry(program.notices, program.reference.countries, program.reference.database, "Q1AAA", 0, 8, "", 0);
  EXPECT_EQ(Run(BustCallsigns, "YN \nEXIT\n"), -1);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "OLD1          OLD2\r\n");
  EXPECT_FALSE(dir.Has("ZELKLOG.DAT"));
}

TEST_F(BustCallsignsTest, NothingTypedNothingSaved) {
  dir.Put("BADCALLS.DAT", "OLD1   OLD2\n");
  AddBadCallPair(program.reference.bad_calls, "OLD1", "OLD2");
  // Empty answers at Q1AAA and Q1CCC and EXIT at Q1DDD: none of them names a call, so the file
  // keeps its hand-written spacing.
  EXPECT_EQ(Run(BustCallsigns, "YN\n\nEXIT\n"), -1);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "OLD1   OLD2\n");
}

TEST_F(BustCallsignsTest, EscapeOrNAtTheQuestionsEndsTheCommand) {
  // The last case shows that a key other than Y, N or Escape is passed over at the question.
  for (const char* keys : {"N", "\x1b", "Y\x1b", "qY\x1b"}) {
    EXPECT_EQ(Run(BustCallsigns, keys), -1) << keys;
    EXPECT_EQ(vc.KeysLeft(), 0u) << keys;
  }
  EXPECT_EQ(vc.Transcript().find("K1AA.RPT"), std::string::npos);
  // No display line was reached, so nothing was recorded as seen.
  EXPECT_FALSE(dir.Has("SEENB4.DAT"));
}

// Listed bad calls are passed over; the line after a unique is its possible
// calls line even when it is another unique; only the first line of a
// wrapped list counts; ZELK-only keeps the team stations' reports.
TEST_F(BustCallsignsTest, ReadsOnlyWhatTheReadingRulesTake) {
  AddBadCallPair(program.reference.bad_calls, "Q2LST", "Q2LSU");
  // Q2TWO's line is read as the possible calls of Q2ONE and yields none, so both drop out. Q2END
  // is the last line and has nothing after it, which ends the report.
  PutReport("PT5B", {"\t 20CW  Q2LST is unique.  Freq = 14025  Time = 1",
                     "Possible calls : Q2LSU",
                     " 40CW  Q2ONE is unique.  Freq = 7025  Time = 2",
                     " 40CW  Q2TWO is unique.  Freq = 7025  Time = 3",
                     "Possible calls : Q2TWP",
                     " 15CW  Q2WRP is unique.  Freq = 21025  Time = 4",
                     "Possible calls : Q2WRA Q2WRB",
                     "Q2WRC",
                     " 10CW  Q2END is unique.  Freq = 28025  Time = 5"});
  // The three empty answers go to Q1DDD, Q1EEE and Q2WRP. Had K1AA's report been included, its
  // uniques would have used up some of them.
  EXPECT_EQ(Run(BustCallsigns, "YY\n\n\n"), -1);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(TranscriptFrom("PT5A.RPT"),
            "PT5A.RPT\n"
            "     Q1DDD   Q1DDE Q1DDF\n"
            "Enter correct call (or none) : \n"
            "     Q1EEE   Q1EEF\n"
            "Enter correct call (or none) : \n"
            "PT5B.RPT\n"
            "     Q2WRP   Q2WRA Q2WRB\n"
            "Enter correct call (or none) : \n");
}

}  // namespace
}  // namespace zelk
