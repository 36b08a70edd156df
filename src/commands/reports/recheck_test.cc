// A and W check again the logs that the bad calls learned later in the run
// could change: a second run then changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "commands/reports/report_driver.h"
#include "commands/reports/report_driver_test_fixture.h"

namespace zelk {
namespace {

// W1AA, the bigger log, is checked first and logged K1BB as K1BX; K1BB's
// cross check, later, finds the bust in W1AA's log and lists it.
struct RecheckTest : ReportFixture {
  RecheckTest() {
    dir.Put("ZELK.DBA", "W1AA 0 8 \r\nK1BB 0 8 \r\nN1CC 0 8 \r\nN1DD 0 8 \r\n");
    PutLog("W1AA", "8", {"K1BX", "N1CC", "N1DD"});
    PutLog("K1BB", "8", {"W1AA", "N1CC"});
  }
  std::map<std::string, std::string> Files() const { return FilesBelow(dir.path()); }
  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (size_t at = 0; (at = vc.Transcript().find(text, at)) != std::string::npos; ++at) ++n;
    return n;
  }
};

const char kBusted[] = " 20CW  K1BX is a busted call.  The correct call is K1BB.";
const char kUnique[] = " 20CW  K1BX is unique.";
const char kAgain[] = "Checking 1 logs again for the bad calls this run learned.\n";

// On one thread and, with the work made ahead, on two.
struct RecheckOnThreads : RecheckTest, ::testing::WithParamInterface<int> {};

TEST_P(RecheckOnThreads, ALogCheckedBeforeItsBustWasLearnedIsCheckedAgain) {
  program.threads = GetParam();
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  const std::string report = dir.Get("rpt/W1AA.RPT");
  EXPECT_NE(report.find(kBusted), std::string::npos) << report;
  EXPECT_EQ(report.find(kUnique), std::string::npos);
  const std::string added = "Bad call automatically added = K1BX  Good call = K1BB\r\n";
  const std::string problems = dir.Get("ZELKLOG.DAT");
  EXPECT_TRUE(problems.ends_with(added) && problems.find(added) == problems.size() - added.size())
      << problems;
  // The line, and nothing else of the log checked again.
  EXPECT_EQ(Count(kAgain), 1u) << vc.Transcript();
  EXPECT_EQ(Count("Processing W1AA"), 1u);
  EXPECT_EQ(Count("Performing cross check"), 2u);
  EXPECT_TRUE(Shows("Performing cross check\n" + std::string(kAgain) +
                    "2 reports written to rpt, 0 logs already current\n"))
      << vc.Transcript();

  // A second run finds every report as it is and learns nothing.
  const auto first = Files();
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_EQ(Files(), first);
  EXPECT_EQ(Count(" logs again for the bad calls"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Threads, RecheckOnThreads, ::testing::Values(1, 2));

TEST_F(RecheckTest, WithoutTheRecheckTheFirstLogKeepsItsUnique) {
  program.reference.rules.recheck = false;
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_NE(dir.Get("rpt/W1AA.RPT").find(kUnique), std::string::npos);
  EXPECT_FALSE(Shows(" logs again for the bad calls"));
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "K1BX          K1BB\r\n");
  // Its second run judges the bust.
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_NE(dir.Get("rpt/W1AA.RPT").find(kBusted), std::string::npos);
}

// A pair learned late in a log's own cross check credits an earlier QSO of
// the log. N1CC's big log holds two calls near 12:00 that are similar to
// K1BB ("?" matches any character) but three and four edits away: K1BB's
// first QSO is not in log when it is checked. Its second QSO lists K1???,
// found in W1AA's small log, as K1BB's bust; K1BB is checked again (its
// first QSO credited), and so is N1CC, which holds that call.
TEST_F(RecheckTest, APairLearnedLaterInTheSameLogCreditsItsEarlierQSO) {
  std::vector<std::string> big = {"K1???", "????"};
  for (char c = 'A'; c < 'A' + 24; ++c) big.push_back(std::string("UA9AA") + c);
  PutLog("N1CC", "8", big);
  PutLog("K1BB", "8", {"N1CC", "W1AA"});
  PutLog("W1AA", "8", {"N1DD", "K1???"});
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "K1???         K1BB\r\n");
  EXPECT_TRUE(Shows("Checking 2 logs again for the bad calls this run learned.\n"))
      << vc.Transcript();
  const std::string report = dir.Get("rpt/K1BB.RPT");
  EXPECT_EQ(report.find("N1CC QSO not found in log."), std::string::npos) << report;
  EXPECT_NE(report.find("One QSO was credited where the other station busted your call."),
            std::string::npos)
      << report;
  EXPECT_NE(dir.Get("rpt/N1CC.RPT").find(" 20CW  K1??? is a busted call."), std::string::npos);

  const auto first = Files();
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_EQ(Files(), first);
}

}  // namespace
}  // namespace zelk
