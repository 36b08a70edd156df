/*
 * Checks the text operations at their edges: lengths just at and just past a limit, absent or
 * empty marks, blanks around words, and numbers at the ends of their range. Tests of the Remove
 * operations reuse one string over several calls and compare what is left in it, so the order of
 * those lines matters. Inputs longer than a limit are built with Repeat.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

std::string Repeat(char c, size_t n) { return std::string(n, c); }

TEST(StringsTest, UpperCaseAndTrim) {
  // The é is two bytes in UTF-8, neither within a-z.
  EXPECT_EQ(UpperCase("k1abc/p 599 é"), "K1ABC/P 599 é");
  // 300 characters come back whole, as no limit applies here.
  EXPECT_EQ(UpperCase(Repeat('a', 300)), Repeat('A', 300));
  std::string text = " \t K1ABC \t ";
  TrimLeft(text);
  EXPECT_EQ(text, "K1ABC \t ");
  TrimRight(text);
  EXPECT_EQ(text, "K1ABC");
  text = " \t ";
  TrimRight(text);
  EXPECT_EQ(text, "");
}

TEST(StringsTest, ContainsCuts) {
  EXPECT_TRUE(Contains("claimed score before", "score"));
  EXPECT_FALSE(Contains("K1ABC", "K2"));
  EXPECT_FALSE(Contains("K1ABC", ""));
  // 156 + 4 = 160 characters, so the piece just fits; one more x below pushes the D out.
  EXPECT_TRUE(Contains(Repeat('x', 156) + "ABCD", "ABCD"));
  EXPECT_FALSE(Contains(Repeat('x', 157) + "ABCD", "ABCD"));  // text cut 160
  EXPECT_TRUE(Contains(Repeat('y', 80), Repeat('y', 80) + "z"));  // piece 80
}

TEST(StringsTest, TextAfterAndBefore) {
  EXPECT_EQ(TextAfter("K1ABC", "/"), "");
  EXPECT_EQ(TextAfter("K1ABC/P/QRP", "/"), "P/QRP");
  EXPECT_EQ(TextBefore("/K1ABC", "/"), "");
  EXPECT_EQ(TextBefore("K1ABC/P", "/"), "K1ABC");
  // An absent mark gives the same empty result as one at the very start, two lines up.
  EXPECT_EQ(TextBefore("K1ABC", "/"), "");
  EXPECT_EQ(TextAfter("=" + Repeat('a', 300), "=").size(), 255u);
  EXPECT_EQ(TextBefore(Repeat('a', 300) + "=", "=").size(), 255u);
}

TEST(StringsTest, TextBetween) {
  EXPECT_EQ(TextBetween("Score: 123 points", "Score: ", " points"), "123");
  EXPECT_EQ(TextBetween("Score: 123 points", "", " points"), "Score: 123");
  EXPECT_EQ(TextBetween("Score: 123 points", "Score: ", ""), "123 points");
  EXPECT_EQ(TextBetween("Score: 123 points", "Total", ""), "");
  // The only "Score" is used up as the start mark, leaving none for the end mark.
  EXPECT_EQ(TextBetween("Score: 123 points", "Score", "Score"), "");
  EXPECT_EQ(TextBetween("a(b)c(d)", "(", ")"), "b");
  // The text is cut to 160 before the marks are looked for.
  EXPECT_EQ(TextBetween(Repeat('x', 158) + "(abc)", "(", ")"), "");
  // 158 x and the parenthesis take 159 characters, so one is left before the cut at 160. With ")"
  // as end mark, above, the mark itself is cut off and the result is empty.
  EXPECT_EQ(TextBetween(Repeat('x', 158) + "(abc)", "(", ""), "a");
  // The text is 102 characters long, so both marks are found and only the result is shortened.
  EXPECT_EQ(TextBetween("<" + Repeat('q', 100) + ">", "<", ">"),
            Repeat('q', 80));
}

TEST(StringsTest, FirstWordAndRemoveFirstWord) {
  EXPECT_EQ(FirstWord("  K1ABC 599 05"), "K1ABC");
  EXPECT_EQ(FirstWord(" \t "), "");
  EXPECT_EQ(FirstWord(Repeat('w', 90)), Repeat('w', 80));

  std::string text = "  K1ABC 599 05";
  EXPECT_EQ(RemoveFirstWord(text), "K1ABC");
  EXPECT_EQ(text, "599 05");
  text = "K1ABC";
  EXPECT_EQ(RemoveFirstWord(text), "K1ABC");
  EXPECT_EQ(text, "");
  text = "   ";
  EXPECT_EQ(RemoveFirstWord(text), "");
  EXPECT_EQ(text, "");
  text = "A\tB  C";
  EXPECT_EQ(RemoveFirstWord(text), "A");
  EXPECT_EQ(text, "B  C");
  EXPECT_EQ(RemoveFirstWord(text), "B");
  EXPECT_EQ(text, " C");  // only the one blank ending the word goes
  // CR and LF become two blanks: one goes with the word, the other stays in front of 14000.
  text = "QSO:\r\n14000";
  EXPECT_EQ(RemoveFirstWord(text), "QSO:");
  EXPECT_EQ(text, " 14000");
}

TEST(StringsTest, LastWordAndRemoveLastWord) {
  EXPECT_EQ(LastWord("Claimed score before checking: 12345  \t"), "12345");
  EXPECT_EQ(LastWord("  K1ABC  "), "K1ABC");
  EXPECT_EQ(LastWord("K1ABC"), "K1ABC");
  EXPECT_EQ(LastWord(""), "");
  // The input is not cut, so a word starting beyond position 200 is still found.
  EXPECT_EQ(LastWord(Repeat('a', 200) + " 42"), "42");
  EXPECT_EQ(LastWord(Repeat('z', 100)), Repeat('z', 80));

  std::string text = "Germany: 14: 28: EU  ";
  EXPECT_EQ(RemoveLastWord(text), "EU");
  EXPECT_EQ(text, "Germany: 14: 28:");
  text = "A  B";
  // B starts at position 3 and the text is cut to 2, which drops just one of the two blanks.
  EXPECT_EQ(RemoveLastWord(text), "B");
  EXPECT_EQ(text, "A ");
  text = "EU ";
  EXPECT_EQ(RemoveLastWord(text), "EU");
  EXPECT_EQ(text, "");
  text = "";
  EXPECT_EQ(RemoveLastWord(text), "");
  EXPECT_EQ(text, "");
}

TEST(StringsTest, RemoveFirstNumbers) {
  std::string text = "12X 5";
  // "12X" is not a number but is removed all the same, so the next call reads the 5.
  EXPECT_EQ(RemoveFirstInteger(text), 0);
  EXPECT_EQ(text, "5");
  EXPECT_EQ(RemoveFirstInteger(text), 5);
  EXPECT_EQ(RemoveFirstInteger(text), 0);  // no word
  text = "-17 +4 99999999999";
  EXPECT_EQ(RemoveFirstInteger(text), -17);
  EXPECT_EQ(RemoveFirstInteger(text), 4);
  // 99999999999 has valid digits but does not fit in 32 bits, which also reads as 0.
  EXPECT_EQ(RemoveFirstInteger(text), 0);

  // One call below for each word. The first four are numbers; "1e" lacks exponent digits, "1,5"
  // holds a comma and "x" has no digits.
  text = "14025.5 -1.5e2 .5 7. 1e 1,5 x";
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 14025.5);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), -150.0);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.5);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 7.0);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.0);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.0);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.0);
  // Spellings strtod knows, but the decimal form checked beforehand does not include them.
  text = "inf nan 0x10";
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.0);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.0);
  EXPECT_DOUBLE_EQ(RemoveFirstReal(text), 0.0);
}

TEST(StringsTest, NumberAfter) {
  EXPECT_EQ(NumberAfter("     Final score = 494", " = "), 494);
  // The word ends at the blank after 23, so the percentage behind it does no harm.
  EXPECT_EQ(NumberAfter("   CW QSO Points = 23 60.5% of Total QSO points", " = "), 23);
  EXPECT_EQ(NumberAfter("a = 5 = 7", " = "), 5);   // the first marker
  EXPECT_EQ(NumberAfter("Final score = 12x", " = "), 0);
  EXPECT_EQ(NumberAfter("Final score 12", " = "), 0);
}

TEST(StringsTest, CharacterClasses) {
  EXPECT_EQ(LettersOnly("14cw CW 7a"), "CW");
  EXPECT_EQ(DigitsOnly("K1ABC-599/05"), "159905");
  // 159 x and the 1 fill the 160 characters; the 2 lies beyond them.
  EXPECT_EQ(DigitsOnly(Repeat('x', 159) + "12"), "1");        // input 160
  EXPECT_EQ(LettersOnly(Repeat('A', 100)), Repeat('A', 80));  // result 80
  EXPECT_TRUE(ContainsDigit("ABC1"));
  EXPECT_FALSE(ContainsDigit("ABC/"));
  EXPECT_TRUE(ContainsLetter("12a"));
  EXPECT_FALSE(ContainsLetter("12/"));
  EXPECT_TRUE(AllDigits("0123"));
  EXPECT_FALSE(AllDigits(""));
  EXPECT_FALSE(AllDigits("12 "));
  EXPECT_TRUE(IsCallChar('/'));
  EXPECT_TRUE(IsCallChar('7'));
  EXPECT_TRUE(IsCallChar('Q'));
  EXPECT_FALSE(IsCallChar('q'));
  EXPECT_FALSE(IsCallChar('?'));
}

TEST(StringsTest, IsGridSquare) {
  EXPECT_TRUE(IsGridSquare("FN42"));
  EXPECT_TRUE(IsGridSquare("fn42"));
  EXPECT_TRUE(IsGridSquare("RR99"));
  EXPECT_TRUE(IsGridSquare("FN42??"));  // 5 and 6 not examined
  // S is the first letter past the allowed range, whereas RR99 above is its upper end.
  EXPECT_FALSE(IsGridSquare("SN42"));
  EXPECT_FALSE(IsGridSquare("N2AB"));
  EXPECT_FALSE(IsGridSquare("FN4"));
  // Five characters fail on length alone, though the first four would pass.
  EXPECT_FALSE(IsGridSquare("FN42A"));
}

TEST(StringsTest, ParseWholeNumber) {
  EXPECT_EQ(ParseWholeNumber("0"), 0);
  EXPECT_EQ(ParseWholeNumber("+15"), 15);
  EXPECT_EQ(ParseWholeNumber("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseWholeNumber("2147483647"), INT32_MAX);
  // 24 characters, yet the value stays small: the limit is on the magnitude, not on the number of
  // digits.
  EXPECT_EQ(ParseWholeNumber("000000000000000000000042"), 42);
  // Same digits as INT32_MIN above, but without the minus sign they are one too large.
  EXPECT_EQ(ParseWholeNumber("2147483648"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("-2147483649"), std::nullopt);
  // Given up while reading the digits, long before 64 bits could overflow.
  EXPECT_EQ(ParseWholeNumber("99999999999999999999999"), std::nullopt);
  for (const char* bad : {"", "-", "+", " 5", "5 ", "1.0", "$10", "0x1", "--1",
                          "1e3"}) {
    EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
  }
}

TEST(StringsTest, ParseTypedInteger) {
  EXPECT_EQ(ParseTypedInteger(" -5", false), -5);
  EXPECT_EQ(ParseTypedInteger("\t +12", true), 12);
  EXPECT_EQ(ParseTypedInteger("32767", true), 32767);
  EXPECT_EQ(ParseTypedInteger("-32768", true), -32768);
  // One above the 16-bit maximum; the same text passes below with the 32-bit range.
  EXPECT_EQ(ParseTypedInteger("32768", true), std::nullopt);
  EXPECT_EQ(ParseTypedInteger("32768", false), 32768);
  EXPECT_EQ(ParseTypedInteger("2147483648", false), std::nullopt);
  // Blanks are allowed only in front: "5 " fails on its trailing blank and "- 5" on the one after
  // the sign.
  for (const char* bad : {"", "   ", "5 ", "5a", "- 5", "-"}) {
    EXPECT_EQ(ParseTypedInteger(bad, false), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace zelk
