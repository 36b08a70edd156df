/*
 * Checks the listing against a temporary directory with mixed-case names.
 */
#include "report/report_files.h"

#include <gtest/gtest.h>

#include "platform/test_directory.h"

namespace zelk {
namespace {

TEST(ReportFilesTest, ReportsInDirectoryOrderWithTheCallsOfTheirNames) {
  TestDirectory dir{{"rpt"}};
  // Put in before K1AA.RPT but expected after it, so the order of creation does not count;
  // K1AA.TXT must not be listed at all.
  dir.Put("rpt/pt5a.rpt", "");
  dir.Put("rpt/K1AA.RPT", "");
  dir.Put("rpt/K1AA.TXT", "");
  const std::vector<ReportFile> all = ListReportFiles(dir.fs(), false);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, "K1AA.RPT");
  EXPECT_EQ(all[1].call, "PT5A");
  EXPECT_EQ(ReportPath(all[1]), "rpt\\pt5a.rpt");
  const std::vector<ReportFile> team = ListReportFiles(dir.fs(), true);
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0].name, "pt5a.rpt");
}

}  // namespace
}  // namespace zelk
