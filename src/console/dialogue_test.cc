/*
 * Checks the dialogue functions on a virtual console fed with scripted keys. RowText and ColourAt
 * show what is on the screen now, while the transcript keeps everything written, including text
 * later erased or cleared. Key scripts that contain a zero byte are given with their length, since
 * a plain literal would end there.
 */
#include "console/dialogue.h"

#include <gtest/gtest.h>

#include "console/virtual_console.h"
#include "platform/exit.h"

namespace zelk {
namespace {

TEST(DialogueTest, WriteCentredAndTitle) {
  VirtualConsole vc;
  // The column is 39 - 44 / 2 = 17, which leaves 16 blanks before the text.
  WriteCentred(vc, std::string(44, 'x'));
  EXPECT_EQ(vc.RowText(1), std::string(16, ' ') + std::string(44, 'x'));
  vc.console().screen().Write("ab");
  // Here 39 - 78 / 2 = 0 is no valid column, so the cursor stays behind "ab".
  WriteCentred(vc, std::string(78, 'y'));  // too wide: from the cursor
  EXPECT_EQ(vc.RowText(2), "ab" + std::string(78, 'y'));

  ShowTitle(vc, "HELP!!!");
  EXPECT_EQ(vc.RowText(1), std::string(35, ' ') + "HELP!!!");
  EXPECT_EQ(vc.ColourAt(36, 1), kYellow);
  EXPECT_EQ(vc.console().screen().Colour(), kCyan);
  // The title's line end leads to row 2 and the extra NewLine to row 3.
  EXPECT_EQ(vc.console().screen().Row(), 3);
}

TEST(DialogueTest, ShowErrorIsRedAndLeavesYellow) {
  VirtualConsole vc;
  ShowError(vc, "Unable to open ZELK.DBA!!");
  EXPECT_EQ(vc.RowText(1), "Unable to open ZELK.DBA!!");
  EXPECT_EQ(vc.ColourAt(1, 1), kRed);
  EXPECT_EQ(vc.console().screen().Colour(), kYellow);
  EXPECT_EQ(vc.Transcript(), "Unable to open ZELK.DBA!!\n");
}

TEST(DialogueTest, OnlyTheWholeErrorLineKeepsItsTextPastEightyCharacters) {
  // 88 characters, so the cut at 80 takes away END as well.
  const std::string text = std::string(85, 'x') + "END";
  VirtualConsole cut, whole;
  ShowError(cut, text);
  ShowWholeError(whole, text);
  EXPECT_EQ(cut.Transcript(), std::string(80, 'x') + "\n");
  EXPECT_EQ(whole.Transcript(), text + "\n");
  EXPECT_EQ(whole.ColourAt(1, 1), kRed);
  EXPECT_EQ(whole.console().screen().Colour(), kYellow);
}

TEST(DialogueTest, AskKeyEchoesPrintableKeysAndKeepsExtendedKeysAsTwo) {
  VirtualConsole vc;
  vc.Keys(std::string("a\x1b\0K", 4));
  EXPECT_EQ(AskKey(vc, "Key? "), 'a');
  EXPECT_EQ(vc.RowText(1), "Key? a");
  EXPECT_EQ(AskKey(vc, "Key? "), 27);
  // Escape is below 32 and not echoed; the "a" is gone because AskKey clears the line first.
  EXPECT_EQ(vc.RowText(1), "Key?");
  EXPECT_EQ(AskKey(vc, "Key? "), 0);
  // AskKey returned only the 0, so the extended key's code is still there to read.
  EXPECT_EQ(vc.console().keyboard().ReadKey(), 'K');
}

TEST(DialogueTest, AskChoiceUpperCasesAndSwallowsExtendedKeys) {
  VirtualConsole vc;
  vc.Keys(std::string("s\0Sy", 4));
  EXPECT_EQ(AskChoice(vc, "? "), 'S');
  // Takes both the 0 and the S. If the S were left behind, it would answer the next question.
  EXPECT_EQ(AskChoice(vc, "? "), 0);
  EXPECT_EQ(AskChoice(vc, "? "), 'Y');
}

TEST(DialogueTest, AskLineEditsAndCuts) {
  // Some literals are split after \x1b because a following b is a hex digit and would join the
  // escape.
  struct Case {
    std::string keys, result;
  } cases[] = {
      {"\bK1ABC\b\bX\n", "K1AX"},         // backspace on empty buffer does nothing
      {"a\x1b" "b\r\n", "a\x1b" "b"},     // escape is kept; CR LF is one Enter
      {std::string(100, 'q') + "\n", std::string(80, 'q')},
      {std::string(260, 'w') + "\b\n", std::string(80, 'w')},  // 251st refused
      // Extended keys (left arrow 0 75, Delete 0 83) are left out whole.
      {std::string("K1\0KA\0SB\n", 9), "K1AB"},
  };
  for (const Case& c : cases) {
    VirtualConsole vc;
    vc.Keys(c.keys);
    EXPECT_EQ(AskLine(vc, "Call: "), c.result) << c.keys;
  }
  VirtualConsole vc;
  vc.Keys("ab\bc\n");
  AskLine(vc, "> ");
  // Backspace is written as back, blank, back, so the transcript keeps the b that the row no
  // longer shows.
  EXPECT_EQ(vc.Transcript(), "> ab\b \bc\n");
  EXPECT_EQ(vc.RowText(1), "> ac");
}

TEST(DialogueTest, AskIntegerAsksUntilAWholeNumberOfItsType) {
  VirtualConsole vc;
  // An empty line, a trailing blank and a trailing letter are refused in turn; a leading blank and
  // a sign are accepted.
  vc.Keys("\n5 \n5x\n -5\n");
  EXPECT_EQ(AskInteger(vc, "N: "), -5);
  EXPECT_EQ(vc.Transcript(), "N: \nN: 5 \nN: 5x\nN:  -5\n");
  // 2147483648 is one above the 32-bit maximum. 40000 passes as 32-bit but is refused by
  // AskInteger16, which then accepts its lowest value, -32768.
  vc.Keys("2147483648\n+40000\n40000\n-32768\n");
  EXPECT_EQ(AskInteger(vc, "N: "), 40000);
  EXPECT_EQ(AskInteger16(vc, "N: "), -32768);
  vc.Keys(std::string("1\0H2\n", 5));  // an up arrow between the digits
  EXPECT_EQ(AskInteger(vc, "N: "), 12);
}

TEST(DialogueTest, AskOkayToProceed) {
  VirtualConsole vc;
  // The q is no answer, so the question is repeated and y is taken.
  vc.Keys("qy");
  EXPECT_TRUE(AskOkayToProceed(vc));
  vc.Keys("n\x1b");
  EXPECT_FALSE(AskOkayToProceed(vc));
  EXPECT_FALSE(AskOkayToProceed(vc));
  EXPECT_EQ(vc.KeysLeft(), 0u);
}

TEST(DialogueTest, PressAnyKeyLeavesAClearedScreen) {
  VirtualConsole vc;
  vc.console().screen().WriteLine("text");
  vc.Keys(" ");
  PressAnyKey(vc);
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(vc.RowText(row), "");
  EXPECT_EQ(vc.Transcript(), "text\n\nPress any key to continue...\n");
}

TEST(DialogueTest, SpinnerTurnsOnTheSpot) {
  VirtualConsole vc;
  std::string seen;
  // The fourth turn writes "/" and sets the spinner back to 0, so the fifth starts over with "-".
  for (int i = 0; i < 5; ++i) {
    ShowSpinner(vc);
    seen += vc.RowText(1);
  }
  EXPECT_EQ(seen, "-\\|/-");
}

TEST(DialogueTest, EndOfScriptedInputEndsTheProgram) {
  VirtualConsole vc;
  // No keys were scripted, so the read must throw instead of waiting; FAIL catches a normal
  // return.
  try {
    AskKey(vc, "? ");
    FAIL();
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitInputEnded);
  }
}

TEST(DialogueTest, ControlCharactersShowAsBlanks) {
  VirtualConsole vc;
  vc.console().screen().Write(std::string("A\0B\x07", 4));
  EXPECT_EQ(vc.Transcript(), "A B ");
}

}  // namespace
}  // namespace zelk
