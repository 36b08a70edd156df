/*
 * Checks the reader against CsvText's own output and against hand-written text with mixed line
 * ends, and checks the lookup of columns by name.
 */
#include "text/csv_reader.h"

#include <gtest/gtest.h>

#include "text/csv.h"

namespace zelk {
namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> AllRows(std::string_view text) {
  std::vector<Fields> rows;
  Fields fields;
  // ReadCsvRow moves `at` itself, so the loop has no step; each row is copied because `fields` is
  // refilled for the next one.
  for (size_t at = 0; ReadCsvRow(text, at, fields);) rows.push_back(fields);
  return rows;
}

TEST(CsvReaderTest, RowsComeBackAsTheWriterWroteThem) {
  const Fields tricky = {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", "x"};
  CsvText text;
  for (const std::string& field : tricky) text.Field(field);
  text.End();
  text.Field("last").Field(int64_t{-12}).End();
  EXPECT_EQ(AllRows(text.Take()), (std::vector<Fields>{tricky, {"last", "-12"}}));
}

TEST(CsvReaderTest, LineEndsEmptyLinesAndAMissingLastEnd) {
  EXPECT_EQ(AllRows("a,b\n\nc,\r\nd"),
            (std::vector<Fields>{{"a", "b"}, {""}, {"c", ""}, {"d"}}));
  EXPECT_TRUE(AllRows("").empty());
  // A lone CR inside a field is kept.
  EXPECT_EQ(AllRows("a\rb,c\r\n"), (std::vector<Fields>{{"a\rb", "c"}}));
}

TEST(CsvReaderTest, ColumnsAreFoundByName) {
  // Results follow the order of the names asked for, not of the header: points, at 1, comes first.
  EXPECT_EQ(CsvColumnsNamed({"call", "points", "penalty_points"}, {"points", "call", "extra"}),
            (std::vector<int>{1, 0, -1}));
}

}  // namespace
}  // namespace zelk
