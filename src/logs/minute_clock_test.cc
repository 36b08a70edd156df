#include "logs/minute_clock.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(MinuteClockTest, MinutesBecomeTheDateAndTimeOfTheirDay) {
  const DateTable dates{{{"2006-07-08", 0}, {"2006/07/08", 0}, {"20060709", 1}}};
  struct Case {
    int minute;
    const char* date;
    const char* time;
  } const cases[] = {
      {-1, "", ""},
      {0, "2006-07-08", "1200"},
      {719, "2006-07-08", "2359"},
      {720, "2006-07-09", "0000"},
      {1439, "2006-07-09", "1159"},
      {1470, "2006-07-09", "1230"},
      // Day 2 is in no line: counted on from the first.
      {2160, "2006-07-10", "0000"},
  };
  MinuteTexts texts(dates);  // one for all minutes, as a table uses it
  for (const Case& c : cases) {
    EXPECT_EQ(DateOfMinute(dates, c.minute), c.date) << c.minute;
    EXPECT_EQ(TimeOfMinute(c.minute), c.time) << c.minute;
    EXPECT_EQ(texts.Date(c.minute), c.date) << c.minute;
  }
}

TEST(MinuteClockTest, DatesOfOtherFormsAndMissingDays) {
  // Counting on crosses a month and a year end.
  EXPECT_EQ(DateOfMinute(DateTable{{{"2024-12-31", 0}}}, 720), "2025-01-01");
  EXPECT_EQ(DateOfMinute(DateTable{{{"2024-02-28", 0}}}, 720), "2024-02-29");
  // A date of another form is written as DATEFILE has it.
  EXPECT_EQ(DateOfMinute(DateTable{{{"8-JUL-06", 0}}}, 10), "8-JUL-06");
  EXPECT_EQ(DateOfMinute(DateTable{{{"8-JUL-06", 0}}}, 720), "");
  EXPECT_EQ(DateOfMinute(DateTable{}, 10), "");
}

}  // namespace
}  // namespace zelk
