#include "logs/qso_line_words.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// "line offset text" of a found word, or "-".
std::string Describe(const std::optional<PlacedWord>& word) {
  return word ? std::to_string(word->line) + " " + std::to_string(word->offset) + " " + word->text
              : "-";
}

TEST(FindDateAndTime, WhereTheConversionReadsThem) {
  struct Case {
    std::vector<std::string> lines;  // the QSO line first
    const char* date;
    const char* time;
  } cases[] = {
      {{"QSO: 14025 CW 2006-07-08 1200 K1ABC"}, "0 14 2006-07-08", "0 25 1200"},
      {{" \t qso:  7005\tcw 2006/07/08   0930"}, "0 17 2006/07/08", "0 30 0930"},
      // Skipped words are not counted.
      {{"QSO: 14025 * CW ON 2006-07-08 ON/OFF 1200"}, "0 19 2006-07-08", "0 37 1200"},
      // 255 is read as a blank, 237 as "0".
      {{"QSO: 14025 CW\xff" "2006-07-08 12\xed" "0"}, "0 14 2006-07-08", "0 25 1200"},
      // A short QSO line goes on in the next line, unless that is empty or
      // a QSO line.
      {{"QSO: 14025 CW", "  2006-07-08 1200 K1ABC"}, "1 2 2006-07-08", "1 13 1200"},
      {{"QSO: 14025 CW 2006-07-08", "1200", "K1ABC"}, "0 14 2006-07-08", "1 0 1200"},
      {{"QSO: 14025 CW", "", "2006-07-08 1200"}, "-", "-"},
      {{"QSO: 14025 CW", "QSO: 14025 CW 2006-07-08 1200"}, "-", "-"},
      // Two blanks at the end give an empty word.
      {{"QSO: 14025 CW 2006-07-08  "}, "0 14 2006-07-08", "0 26 "},
  };
  for (const Case& c : cases) {
    const std::optional<QSODateAndTime> found = FindDateAndTime(c.lines, 0, FieldPositions{});
    ASSERT_TRUE(found) << c.lines[0];
    EXPECT_EQ(Describe(found->date), c.date) << c.lines[0];
    EXPECT_EQ(Describe(found->time), c.time) << c.lines[0];
  }
}

TEST(FindDateAndTime, OnlyAQSOLine) {
  const std::vector<std::string> lines = {"X-QSO: 14025 CW 2006-07-08 1200", "",
                                          "QSO: 14025 CW 2006-07-09 0100"};
  EXPECT_FALSE(FindDateAndTime(lines, 0, FieldPositions{}));
  EXPECT_FALSE(FindDateAndTime(lines, 1, FieldPositions{}));
  const std::optional<QSODateAndTime> found = FindDateAndTime(lines, 2, FieldPositions{});
  ASSERT_TRUE(found && found->date);
  EXPECT_EQ(Describe(found->date), "2 14 2006-07-09");
}

}  // namespace
}  // namespace zelk
