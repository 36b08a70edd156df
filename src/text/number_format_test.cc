#include "text/number_format.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(NumberFormatTest, FormatInt) {
  EXPECT_EQ(FormatInt(42, 5), "   42");
  EXPECT_EQ(FormatInt(-42, 5), "  -42");
  EXPECT_EQ(FormatInt(123456, 3), "123456");
  EXPECT_EQ(FormatInt(0, 0), "0");
  EXPECT_EQ(FormatInt(INT64_MIN, 1), "-9223372036854775808");
}

TEST(NumberFormatTest, FormatRealTable) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {6.25, 4, 1, " 6.3"},   // exact tie: away from zero
      {12.5, 4, 1, "12.5"},
      {0.15, 4, 1, " 0.1"},   // stored slightly below 0.15
      {0.25, 4, 1, " 0.3"},
      {0.35, 4, 1, " 0.3"},   // stored below
      {0.45, 4, 1, " 0.5"},   // stored above
      {100.0, 4, 1, "100.0"},  // wider than its field: in full
      {99.95, 4, 1, "100.0"},  // 99.95 is stored above: carries
      {9.96, 4, 1, "10.0"},
      {0.0, 4, 1, " 0.0"},
      {-6.25, 5, 1, " -6.3"},
      {-0.04, 4, 1, " 0.0"},   // no minus sign on a zero result
      {-0.0, 4, 1, " 0.0"},
      {2.5, 3, 0, "  3"},
      {3.5, 1, 0, "4"},
      {1.005, 6, 2, "  1.00"},  // stored below 1.005
      {1.125, 6, 2, "  1.13"},  // exact tie
      {1e-300, 4, 1, " 0.0"},
      {123456789.05, 1, 1, "123456789.0"},  // stored below
      {123456789.25, 1, 1, "123456789.3"},
      {1.0 / 3.0 * 100, 4, 1, "33.3"},
      {2.0 / 3.0 * 100, 4, 1, "66.7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.expected)
        << c.value;
  }
  EXPECT_EQ(FormatReal(6.25, 4), " 6.3");  // one decimal by default
}

TEST(NumberFormatTest, RoundHalfAway) {
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_EQ(RoundHalfAway(2.4999999), 2);
  EXPECT_EQ(RoundHalfAway(0.49999999999999994), 0);
  EXPECT_EQ(RoundHalfAway(100.0), 100);
}

}  // namespace
}  // namespace zelk
