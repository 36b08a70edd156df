/*
 * Drives the review screen with keys queued beforehand and reads rows, colours and statuses back
 * from the virtual console. Most statuses are set by hand, so what is tested is the drawing, the
 * choice of entries and the keys, not the classification. Long lists come from PutLongLog, whose
 * numbered calls and frequencies tell which entry stands on which row.
 */
#include "commands/bust_review/review_screen.h"

#include <gtest/gtest.h>

#include "commands/bust_review/bust_review_test_fixture.h"

namespace zelk {
namespace {

using S = PossibleStatus;

struct ReviewScreenTest : BustReviewFixture {
  UniqueLine unique{"Q1AAA", BandType::Band20, ModeType::CW, 14025, 100};

  // A binary log of W1LOG: `before` QSOs at minute 0, `around` at the
  // unique's minute, then 25 at minute 1000, each with its own call and
  // frequency (its number).
  void PutLongLog(int before, int around) {
    std::vector<QSORecord> records;
    // The 25 late QSOs keep the list above the size that is shown whole, and put its last minute
    // after the unique's.
    for (int i = 0; i < before + around + 25; ++i) {
      const int minute = i < before ? 0 : i < before + around ? 100 : 1000;
      records.push_back(Qso("DL" + std::to_string(i) + "A", minute, BandType::Band20,
                            ModeType::CW, 14000 + i));
    }
    PutBinaryLog("W1LOG", records);
  }

  // The line of PutLongLog's QSO number i.
  static std::string Line(int i) {
    // Fits only the entries at minute 100, the ones numbered from `before` up to before + around -
    // 1.
    return " 20CW   100    " + std::to_string(14000 + i) + "  DL" + std::to_string(i) + "A";
  }
  std::string FirstColumn(int row) const {
    // Columns 1 to 39, without the blanks that pad the row up to the second column. A row of
    // blanks gives an empty string, since npos + 1 is 0.
    std::string text = vc.RowText(row).substr(0, 39);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  std::string SecondColumn(int row) const {
    const std::string text = vc.RowText(row);
    // A row whose text ends before column 40 has nothing in the second column, and substr past its
    // end would throw.
    return text.size() > 39 ? text.substr(39) : "";
  }

  // The keys must include one that ends the review, such as space, Enter or Escape, because the
  // screen reads until it gets a decision.
  bool Review(std::vector<PossibleCall>& calls, const std::string& keys) {
    vc.Keys(keys);
    return ReviewUniqueScreen(program, calls, unique, "K1AA");
  }
};

TEST_F(ReviewScreenTest, ShowsTheUniqueTheCallsAndTheHighlightedCallsQSOs) {
  PutBinaryLog("W1LOG", {Qso("DL1AA", 95, BandType::Band20, ModeType::CW, 14021),
                         Qso("K1AA", 101, BandType::Band20, ModeType::CW, 14025)});
  std::vector<PossibleCall> calls = {{"W1LOG", S::HaveLog}, {"W1ACT", S::ReverseLogActive}};
  EXPECT_FALSE(Review(calls, " "));
  EXPECT_EQ(vc.RowText(1), "                            You are checking K1AA");
  EXPECT_EQ(vc.RowText(2), "");
  EXPECT_EQ(vc.RowText(3),
            "Unique = Q1AAA      20CW   Time = 100  Freq = 14025   # possible calls = 2");
  EXPECT_EQ(vc.RowText(5), "<W1LOG> W1ACT");
  EXPECT_EQ(vc.RowText(7), " 20CW    95    14021  DL1AA");
  EXPECT_EQ(vc.RowText(8), " 20CW   101    14025  K1AA");
  EXPECT_EQ(vc.RowText(9), "");
  EXPECT_EQ(vc.RowText(45),
            "ESCAPE to stop    Arrows move cursor   ENTER to select call  SPACE to skip");
  EXPECT_EQ(vc.ColourAt(29, 1), kYellow);
  EXPECT_EQ(vc.ColourAt(2, 7), kCyan);
  EXPECT_EQ(vc.ColourAt(2, 8), kRed);  // the checked station itself
  // A skip leaves the status as it was. The screen does not judge the log again either, though it
  // shows a QSO with K1AA at minute 101.
  EXPECT_EQ(calls[0].status, S::HaveLog);
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST_F(ReviewScreenTest, ColoursEachCallByItsStatus) {
  PutBinaryLog("W1QSO", {Qso("K1AA", 100)});
  // Only W1QSO needs a file: it stays highlighted, and no list is loaded for the others.
  std::vector<PossibleCall> calls = {{"W1QSO", S::HaveLogWithQSO}, {"W1LOG", S::HaveLog},
                                     {"W1ACT", S::ReverseLogActive}, {"W1QRV", S::ReverseLogQuiet},
                                     {"W1NOL", S::NoLogNoReverseLog}, {"W1NEW", S::NotClassified}};
  EXPECT_FALSE(Review(calls, " "));
  EXPECT_EQ(vc.RowText(5), "<W1QSO> W1LOG  W1ACT  W1QRV  W1NOL  W1NEW");
  struct Expected {
    int column, colour;
    bool blink;
  };
  // Each call takes 7 columns, 5 letters and a mark on either side, so the letters start at
  // columns 2, 9, 16 and so on.
  const Expected expected[] = {{2, kGreen, true},  {9, kGreen, false},  {16, kRed, false},
                               {23, kWhite, false}, {30, kWhite, false}, {37, kLightGrey, false}};
  for (const Expected& e : expected) {
    EXPECT_EQ(vc.ColourAt(e.column, 5), e.colour) << e.column;
    EXPECT_EQ(vc.BlinkAt(e.column, 5), e.blink) << e.column;
  }
}

// 100 QSOs in the chosen range: 14 dropped at each end, 37 shown in the
// first column (rows 7 to 43) and 35 in the second; with 101, 36 there.
TEST_F(ReviewScreenTest, ShowsAtMost73QSOsInTwoColumns) {
  struct Case {
    int around, first, end, last_second_row;
  };
  // The QSOs at minute 100 start at entry 25, and the range starts one before them. For 99 it is
  // 24 to 124, less 14 at each end: 38 to 110, which is 72 entries. For 100 it ends at 125, which
  // leaves 73.
  const Case cases[] = {{99, 38, 110, 41}, {100, 38, 111, 42}};
  for (const Case& c : cases) {
    PutLongLog(25, c.around);
    // ChooseShownEntries looks at whatever the TargetList holds, so the log has to be loaded
    // first.
    LoadPossibleCallLog(program, "W1LOG");
    const ShownEntries shown = ChooseShownEntries(program, "W1LOG", 100);
    EXPECT_EQ(shown.first, c.first);
    EXPECT_EQ(shown.end, c.end);
    std::vector<PossibleCall> calls = {{"W1LOG", S::HaveLog}};
    EXPECT_FALSE(Review(calls, " "));
    EXPECT_EQ(FirstColumn(7), Line(c.first));
    // The 37th entry fills row 43; the next one opens the second column at row 7.
    EXPECT_EQ(FirstColumn(43), Line(c.first + 36));
    EXPECT_EQ(vc.RowText(44), "");
    EXPECT_EQ(SecondColumn(7), Line(c.first + 37));
    EXPECT_EQ(SecondColumn(c.last_second_row), Line(c.end - 1));
    EXPECT_EQ(SecondColumn(c.last_second_row + 1), "");
  }
}

TEST_F(ReviewScreenTest, ChoosesTheEntriesAroundTheUniquesMinute) {
  PutLongLog(0, 10);  // 35 QSOs: 10 at minute 100, 25 at 1000
  LoadPossibleCallLog(program, "W1LOG");
  struct Case {
    int minute, first, end;
  };
  // Minute 50 lies before the first QSO and gives the first 20 entries; 2000 lies after the last
  // and gives 35 - 20 = 15 up to 35.
  const Case cases[] = {{50, 0, 20}, {2000, 15, 35}};
  for (const Case& c : cases) {
    const ShownEntries shown = ChooseShownEntries(program, "W1LOG", c.minute);
    EXPECT_EQ(shown.first, c.first) << c.minute;
    EXPECT_EQ(shown.end, c.end) << c.minute;
  }
  // Minute 100 lies before this single QSO, but a short list is shown whole before that is asked;
  // otherwise the end would be 20.
  PutBinaryLog("W1LOG", {Qso("DL1AA", 5000)});
  LoadPossibleCallLog(program, "W1LOG");
  const ShownEntries few = ChooseShownEntries(program, "W1LOG", 100);
  EXPECT_EQ(few.end - few.first, 1);
}

TEST_F(ReviewScreenTest, ArrowsMoveAndWrapEnterChoosesSpaceSkipsEscapeStops) {
  std::vector<PossibleCall> calls = {{"W1AAA", S::ReverseLogQuiet},
                                     {"W1BBB", S::ReverseLogQuiet},
                                     {"W1CCC", S::ReverseLogQuiet}};
  // Left from the first goes to the last; K and M are no arrows.
  EXPECT_FALSE(Review(calls, std::string("\0K", 2) + "KMx\r"));
  EXPECT_EQ(calls[2].status, S::Chosen);
  EXPECT_EQ(vc.RowText(5), " W1AAA  W1BBB <W1CCC>");

  // Enter left Chosen in the list, and the next review is to start from three equal calls.
  calls[2].status = S::ReverseLogQuiet;
  // Four steps to the right among three calls go 1, 2, 0, 1, so Enter falls on the second.
  EXPECT_FALSE(Review(calls, std::string("\0M\0M\0M\0M", 8) + "\r"));
  EXPECT_EQ(calls[1].status, S::Chosen);

  calls[1].status = S::ReverseLogQuiet;
  EXPECT_FALSE(Review(calls, std::string("\0M", 2) + " "));
  EXPECT_TRUE(Review(calls, std::string("\0M", 2) + "\x1b"));
  for (const PossibleCall& c : calls) EXPECT_EQ(c.status, S::ReverseLogQuiet);
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

// A call without log or reverse log gets its reverse log made when it is
// highlighted; the list that follows replaces the stand-by line.
TEST_F(ReviewScreenTest, MakesAMissingReverseLogWhenTheCallIsHighlighted) {
  PutBinaryLog("DL1AA", {Qso("W1NEW", 104)});
  PutBinaryLog("W1LOG", {Qso("DL1AA", 95), Qso("DL2BB", 96), Qso("DL3CC", 97)});
  // The lists shrink from three rows to one to none, so a row that is not cleared would show up at
  // the end.
  std::vector<PossibleCall> calls = {{"W1LOG", S::HaveLog}, {"W1NEW", S::NoLogNoReverseLog},
                                     {"W1NON", S::NoLogNoReverseLog}};
  EXPECT_FALSE(Review(calls, std::string("\0M", 2) + std::string("\0M", 2) + " "));
  EXPECT_TRUE(Shows("Please stand-by - I must generate this reverse log..."));
  EXPECT_TRUE(dir.Has("brc/W1NEW.BRC"));
  EXPECT_FALSE(dir.Has("brc/W1NON.BRC"));  // nobody worked it
  // Minute 104 is within 10 of the unique's 100, so the new reverse log counts as active.
  EXPECT_EQ(calls[1].status, S::ReverseLogActive);
  EXPECT_EQ(calls[2].status, S::ReverseLogQuiet);
  EXPECT_EQ(vc.RowText(5), " W1LOG  W1NEW <W1NON>");
  EXPECT_EQ(vc.RowText(7), "");  // W1NON has no QSO to show
  EXPECT_EQ(vc.RowText(8), "");
}

}  // namespace
}  // namespace zelk
