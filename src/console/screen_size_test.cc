/*
 * Checks that the size notice stays empty from 50 rows and 80 columns up, and appears when either
 * is too small.
 */
#include "console/screen_size.h"

#include <gtest/gtest.h>

#include "console/plain_sink.h"

namespace zelk {
namespace {

TEST(ScreenSizeTest, NoticeForATerminalSmallerThanTheLaidOutScreen) {
  struct Case {
    int rows, columns;
    std::string notice;
  } cases[] = {
      {50, 80, ""},
      {60, 132, ""},
      {25, 80, "The terminal is 80x25: the utility menu and the review screen need 50 rows"},
      {50, 70, "The terminal is 70x50: the utility menu and the review screen need 50 rows"},
  };
  for (const Case& c : cases) {
    // Screen takes rows first but the notice prints columns first: {25, 80} reads "80x25".
    Screen screen(std::make_unique<PlainSink>([](std::string_view) {}), c.rows, c.columns);
    EXPECT_EQ(ScreenSizeNotice(screen), c.notice) << c.columns << "x" << c.rows;
  }
}

}  // namespace
}  // namespace zelk
