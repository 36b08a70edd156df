#include "logs/call_table.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

// Numbers are given in order, once per text, and stay right as the table
// grows well past its first size.
TEST(CallTableTest, EachTextKeepsTheNumberItWasGiven) {
  CallTable calls;
  EXPECT_FALSE(calls.Find("K1ABC"));
  EXPECT_EQ(calls.Number("K1ABC"), 0u);
  EXPECT_EQ(calls.Number("k1abc"), 1u);  // no case change
  EXPECT_EQ(calls.Number("K1ABC"), 0u);
  EXPECT_EQ(calls.Find("K1ABC"), 0u);
  EXPECT_FALSE(calls.Find("W1AW"));
  EXPECT_EQ(calls.Size(), 2u);
  for (int n = 0; n < 5000; ++n) calls.Number("Q" + std::to_string(n) + "ZZ");
  ASSERT_EQ(calls.Size(), 5002u);
  for (int n = 0; n < 5000; ++n) {
    const std::string call = "Q" + std::to_string(n) + "ZZ";
    EXPECT_EQ(calls.Find(call), uint32_t(n + 2));
    EXPECT_EQ(calls.Text(uint32_t(n + 2)), call);
  }
  EXPECT_EQ(calls.Number("K1ABC"), 0u);
  EXPECT_EQ(calls.TextsSoFar().Text(1), "k1abc");
}

TEST(CallTableTest, RootNumbersNameTheRootCall) {
  CallTable calls;
  const uint32_t portable = calls.Number("K1ABC/P");
  const uint32_t root = calls.RootNumber(portable);
  EXPECT_EQ(calls.Text(root), "K1ABC");
  EXPECT_EQ(calls.Find("K1ABC"), root);
  EXPECT_EQ(calls.RootNumber(root), root);
  EXPECT_EQ(calls.RootOf("K1ABC/P"), "K1ABC");
}

}  // namespace
}  // namespace zelk
