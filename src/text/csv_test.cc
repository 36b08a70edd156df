#include "text/csv.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(CsvTest, QuotesOnlyFieldsThatNeedIt) {
  EXPECT_EQ(CsvRow({"K1ABC", "", "14025"}), "K1ABC,,14025\r\n");
  EXPECT_EQ(CsvRow({"K1,AB", "say \"hi\"", "a\nb", "c\rd"}),
            "\"K1,AB\",\"say \"\"hi\"\"\",\"a\nb\",\"c\rd\"\r\n");
  EXPECT_EQ(CsvRow({}), "\r\n");
  CsvText text;
  text.Field(-1).Field("").Field(int64_t{32000}).End().Field("").Field("x").End();
  EXPECT_EQ(text.Take(), "-1,,32000\r\n,x\r\n");
}

}  // namespace
}  // namespace zelk
