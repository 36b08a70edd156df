/*
 * Holds the column layout of ZoneCheckLine and the digit count of HasTwoNumbers to fixed examples.
 */
#include "database/maintenance_lines.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(ZoneCheckLineTest, TestCallRightAlignedThenPaddedAndNeverCut) {
  // The calls reach both padding limits: K/DL/K1ABC/P fills the 12 columns, VP2E/DL/K1ABC has 13
  // characters and gets five blanks, and the one of 19 characters is past 18 and gets none.
  struct Case {
    const char* test_call;
    int stored, file;
    bool unstable;
    const char* line;
  } cases[] = {
      {"DL2BB", 14, 28, false, "       DL2BB      14        28     "},
      {"DL/JA1XX", 5, 45, true, "    DL/JA1XX       5        45     Call is in unstable list."},
      {"K/DL/K1ABC/P", -1, 8, false, "K/DL/K1ABC/P      -1         8     "},
      {"VP2E/DL/K1ABC", 8, 11, false, "VP2E/DL/K1ABC      8        11     "},
      {"VP2E/DL/K1ABC/QRP/X", 8, 11, false, "VP2E/DL/K1ABC/QRP/X 8        11     "},
      {"DL1AA", 100, -1, false, "       DL1AA      100        -1     "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoneCheckLine(c.test_call, c.stored, c.file, c.unstable), c.line) << c.test_call;
}

TEST(HasTwoNumbersTest, DigitsAnywhere) {
  // 3DA0XX counts although letters stand between its digits.
  for (const char* call : {"S59XQ", "K1A2B", "3DA0XX", "4U1ITU"}) EXPECT_TRUE(HasTwoNumbers(call));
  for (const char* call : {"KO3Q", "K1ABC", "", "REMOVE"}) EXPECT_FALSE(HasTwoNumbers(call));
}

}  // namespace
}  // namespace zelk
