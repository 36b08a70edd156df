/*
 * Checks the padding of CentreTitle around the length where it runs out: 73 / 2 + 37 is 73, which
 * leaves no blanks.
 */
#include "report/report_header.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(CentreTitleTest, BlanksUpToHalfTheLengthPlus37) {
  struct Case {
    size_t length;
    size_t blanks;
  } cases[] = {{0, 37}, {1, 36}, {20, 27}, {72, 1}, {73, 0}, {74, 0}, {80, 0}};
  for (const Case& c : cases) {
    const std::string title(c.length, 'T');
    EXPECT_EQ(CentreTitle(title), std::string(c.blanks, ' ') + title) << c.length;
  }
}

}  // namespace
}  // namespace zelk
