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

// Fields written ahead by one text and put into the rows of another, as the
// verdict tables take their fixed columns.
TEST(CsvTest, FieldsWrittenAheadJoinARow) {
  CsvText ahead;
  ahead.Field("a,b").Field(7);
  const size_t first_row = ahead.Size();
  ahead.Field("c");
  const std::string written = ahead.Take();
  CsvText rows;
  rows.Fields(std::string_view(written).substr(0, first_row)).Field("x").End();
  rows.Fields(std::string_view(written).substr(first_row)).End();
  rows.Fields("").End();
  EXPECT_EQ(rows.Take(), "\"a,b\",7,x\r\nc\r\n\r\n");
}

}  // namespace
}  // namespace zelk
