#include "console/screen.h"

#include <gtest/gtest.h>

#include "console/plain_sink.h"

namespace zelk {
namespace {

// The cursor after text written from column 1 of row 1 on a terminal of
// `columns`: a row filled to its last column leaves the cursor there until
// the next character, which starts the row below.
struct WrapCase {
  int columns;
  int length;
  int column, row;
};

TEST(ScreenTest, TheCursorFollowsTheTerminalsWrapping) {
  const WrapCase cases[] = {
      {80, 79, 80, 1},  {80, 80, 81, 1},  {80, 81, 2, 2},    {80, 160, 81, 2},
      {80, 161, 2, 3},  {120, 100, 101, 1}, {80, 400, 81, 5}, {80, 4000, 81, 10},
  };
  for (const WrapCase& c : cases) {
    Screen s(std::make_unique<PlainSink>([](std::string_view) {}), 10, c.columns);
    s.Write(std::string(size_t(c.length), 'x'));
    EXPECT_EQ(s.Column(), c.column) << c.columns << " " << c.length;
    EXPECT_EQ(s.Row(), c.row) << c.columns << " " << c.length;
  }
  Screen s(std::make_unique<PlainSink>([](std::string_view) {}), 10, 80);
  s.Write(std::string(100, 'x'));
  s.NewLine();
  EXPECT_EQ(s.Row(), 3);
  s.GotoXY(60, 3);
  s.Write(std::string(30, 'x'));
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Column(), 10);
}

}  // namespace
}  // namespace zelk
