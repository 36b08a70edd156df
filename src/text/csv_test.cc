#include "text/csv.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(CsvTest, QuotesOnlyFieldsThatNeedIt) {
  EXPECT_EQ(CsvRow({"K1ABC", "", "14025"}), "K1ABC,,14025\r\n");
  EXPECT_EQ(CsvRow({"K1,AB", "say \"hi\"", "a\nb", "c\rd"}),
            "\"K1,AB\",\"say \"\"hi\"\"\",\"a\nb\",\"c\rd\"\r\n");
  EXPECT_EQ(CsvRow({}), "\r\n");
  std::string row;
  CsvRowWriter(row).Field(-1).Field("").Field(int64_t{32000}).End();
  EXPECT_EQ(row, "-1,,32000\r\n");
}

}  // namespace
}  // namespace zelk
