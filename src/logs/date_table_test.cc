#include "logs/date_table.h"

#include <gtest/gtest.h>

#include "platform/test_directory.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

// A day word that is no whole number dates nothing: its date is out of
// range, never day 0, and the line is kept aside to be named.
TEST(DateTableTest, ALineWithoutAWholeDayNumberDatesNothing) {
  TestDirectory dir;
  dir.Put("DATEFILE", "2025-07-12 = 0\r\n\r\n2025-07-13 = one\r\n2025-07-14 =\r\n"
                      "2025-07-15 = 1x\r\n2025-07-16 = -1\r\n");
  RecordedNotices notices;
  DateTable table;
  LoadDateFile(notices, dir.fs(), table);
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(DayOfDate(table, "2025-07-12"), 0);
  EXPECT_EQ(DayOfDate(table, "2025-07-13"), -1);
  EXPECT_EQ(DayOfDate(table, "2025-07-16"), -1);  // dated, as day -1
  ASSERT_EQ(table.undated.size(), 3u);
  EXPECT_EQ(UndatedLineNotice(table.undated[0]),
            "DATEFILE line 3 has no day number: 2025-07-13 = one");
  EXPECT_EQ(UndatedLineNotice(table.undated[1]), "DATEFILE line 4 has no day number: 2025-07-14 =");
  EXPECT_EQ(UndatedLineNotice(table.undated[2]),
            "DATEFILE line 5 has no day number: 2025-07-15 = 1x");
  EXPECT_TRUE(GivesADayNumber(table));
  // Every line is echoed as before.
  EXPECT_EQ(notices.Transcript(),
            "\nHere is your datefile : \n2025-07-12 = 0\n2025-07-13 = one\n2025-07-14 =\n"
            "2025-07-15 = 1x\n2025-07-16 = -1\n\n");
}

// Ten dated entries fill the table; lines without a day number take no place.
TEST(DateTableTest, OnlyDatedEntriesCountTowardsTheTen) {
  std::string file = "2025-07-01 = x\r\n";
  for (int day = 10; day < 22; ++day) file += "2025-07-" + std::to_string(day) + " = 0\r\n";
  TestDirectory dir;
  dir.Put("DATEFILE", file);
  RecordedNotices notices;
  DateTable table;
  LoadDateFile(notices, dir.fs(), table);
  ASSERT_EQ(table.entries.size(), DateTable::kCapacity);
  EXPECT_EQ(table.entries.back().date_text, "2025-07-19");
  EXPECT_EQ(table.undated.size(), 1u);
}

TEST(DateTableTest, WithoutADatedLineNoDayIsGiven) {
  EXPECT_FALSE(GivesADayNumber(DateTable{}));
  EXPECT_FALSE(GivesADayNumber(DateTable{{}, {{1, "2025-07-12 = x"}}}));
}

}  // namespace
}  // namespace zelk
