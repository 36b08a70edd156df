/*
 * Checks the table readers on small CSV texts held in the file. Two verdict tables with different
 * column sets and line ends go through ReadVerdictTable, and single rows are read back with
 * ReadVerdictRow. The date table knows just two days, so the expected minutes can be worked out by
 * hand. The last test covers empty input and the lookup of a clock row by call.
 */
#include "results/verdict_tables.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

DateTable Dates() {
  DateTable dates;
  dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
  return dates;
}

// Today's columns, and a table with penalty_points and its columns in
// another order.
constexpr const char* kToday =
    "position,band,mode,frequency,date,time,call,sent,received,status,counted,penalty,correct,"
    "other_call,other_minute,points\r\n"
    "1,20,CW,14025,2025-07-12,1200,DL1BB,8,28,valid,yes,0,,K1AA,1,3\r\n"
    "2,40,SSB,7150,2025-07-13,0130,\"Q1,X\",8,5,bad_call,no,1,Q1X,,,0\r\n"
    "3,15,CW,0,,,JA1CC,8,25,not_in_log,no,1,,,,0\r\n";
constexpr const char* kWithPenaltyPoints =
    "call,status,points,penalty_points,position,band,date,time\n"
    "DL1BB,bad_call,0,3,1,10,2025-07-13,1159\n";

TEST(VerdictTablesTest, ColumnsAreTakenByTheirNames) {
  const DateTable dates = Dates();
  const VerdictTable today = ReadVerdictTable(kToday, dates);
  ASSERT_EQ(today.rows.size(), 3u);
  std::vector<std::string> scratch;
  VerdictRow row;
  // Row 1 has a quoted call with a comma inside; splitting at that comma would shift the fields
  // after it.
  ReadVerdictRow(today, 1, scratch, row);
  EXPECT_EQ(row[kCallField], "Q1,X");
  EXPECT_EQ(row[kCorrectField], "Q1X");
  EXPECT_EQ(row[kTimeField], "0130");
  EXPECT_EQ(row[kPenaltyPointsField], "");  // not in today's tables

  const VerdictTable later = ReadVerdictTable(kWithPenaltyPoints, dates);
  ASSERT_EQ(later.rows.size(), 1u);
  // Reuses the row filled from the first table, so the empty mode below also shows that the old
  // "SSB" was cleared.
  ReadVerdictRow(later, 0, scratch, row);
  EXPECT_EQ(row[kCallField], "DL1BB");
  EXPECT_EQ(row[kPenaltyPointsField], "3");
  EXPECT_EQ(row[kPointsField], "0");
  EXPECT_EQ(row[kModeField], "");  // a column it lacks
}

TEST(VerdictTablesTest, MinutesAndHoursFromDateFile) {
  const DateTable dates = Dates();
  EXPECT_EQ(ContestMinute(dates, "2025-07-12", "1200"), 0);
  EXPECT_EQ(ContestMinute(dates, "2025-07-13", "0130"), 810);
  // 1440 + 719 - 720 = 1439, the last minute of the 24 hours.
  EXPECT_EQ(ContestMinute(dates, "2025-07-13", "1159"), 1439);
  EXPECT_EQ(ContestMinute(dates, "2025-07-14", "1200"), -1);  // not in DATEFILE
  // Five characters, so the length check refuses it before the digits are looked at.
  EXPECT_EQ(ContestMinute(dates, "2025-07-12", "12:00"), -1);
  EXPECT_EQ(ContestMinute(dates, "", ""), -1);

  const VerdictTable today = ReadVerdictTable(kToday, dates);
  // The undated row has no minute.
  EXPECT_EQ(today.by_minute, (std::vector<std::pair<int32_t, uint32_t>>{{0, 0}, {810, 1}}));
  EXPECT_EQ(today.per_hour[3][0], 1);   // 20 m in the first hour
  // Minute 810 / 60 is hour 13. This QSO is not counted in the table, yet it appears in the hourly
  // figures.
  EXPECT_EQ(today.per_hour[2][13], 1);  // 40 m at 01:30
  const VerdictTable later = ReadVerdictTable(kWithPenaltyPoints, dates);
  // Minute 1439 falls in hour 23, the last slot, and "10" is the last band index.
  EXPECT_EQ(later.per_hour[5][23], 1);
}

TEST(VerdictTablesTest, EmptyTablesAndTheClockTable) {
  const VerdictTable empty = ReadVerdictTable("", Dates());
  EXPECT_TRUE(empty.rows.empty());
  // Without a header row each field is still marked as missing, so the columns can be indexed as
  // usual.
  EXPECT_EQ(empty.columns, std::vector<int>(kVerdictFields, -1));
  const ClockTable clocks =
      ReadClockTable("call,matched,median_minutes,spread_minutes,flagged\r\n"
                     "K1AA,12,0,1,no\r\nW9XX,30,20,1,yes\r\n");
  ASSERT_EQ(clocks.rows.size(), 2u);
  // The map gives the row's index, and column 4 of that header is flagged.
  EXPECT_EQ(clocks.rows.at(clocks.by_call.at("W9XX"))[4], "yes");
}

}  // namespace
}  // namespace zelk
