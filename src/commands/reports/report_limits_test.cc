// A log that meets a limit of the program in a batch of reports: the zones
// a band has room for, and what a batch does with a log that still meets a
// limit (its report skipped, the batch going on).
#include <gtest/gtest.h>

#include <string>

#include "commands/reports/report_driver.h"
#include "commands/reports/report_driver_test_fixture.h"
#include "commands/shell/menu.h"

namespace zelk {
namespace {

struct ReportLimitsTest : ReportFixture {
  ReportLimitsTest() {
    dir.Put("ZELK.DBA", "DL1ZZ 1 28 \r\nDL2ZZ 1 28 \r\nDL3ZZ 1 28 \r\n");
  }

  // The log of `call` on 20 m CW, one QSO a minute from 1200 UTC, each
  // received exchange given working a station of its own.
  void PutExchanges(const std::string& call, const std::vector<std::string>& received) {
    std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\n";
    for (size_t i = 0; i < received.size(); ++i) {
      const std::string hour = std::to_string(12 + i / 60);
      const std::string minute = std::to_string(100 + i % 60).substr(1);
      const std::string worked = "K" + std::to_string(i % 10) + "A" +
                                 char('A' + i / 10 % 26) + char('A' + i % 26);
      text += "QSO: 14025 CW 2025-07-12 " + hour + minute + " " + call + " 599 28 " +
              worked + " 599 " + received[i] + "\r\n";
    }
    dir.Put("logs/" + call + ".log", text + "END-OF-LOG:\r\n");
  }

  static std::vector<std::string> Zones(int first, int last) {
    std::vector<std::string> zones;
    for (int z = first; z <= last; ++z) zones.push_back(std::to_string(z));
    return zones;
  }
  static std::vector<std::string> Societies(int count) {
    std::vector<std::string> societies;
    for (int i = 0; i < count; ++i)
      societies.push_back(std::string("S") + char('A' + i / 26) + char('A' + i % 26));
    return societies;
  }
};

// 90 zones on one band: a report like any other.
TEST_F(ReportLimitsTest, NinetyZonesOnOneBandAreNinetyMultipliers) {
  PutExchanges("DL1ZZ", Zones(1, 90));
  PutExchanges("DL2ZZ", Zones(1, 3));
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  EXPECT_NE(dir.Get("rpt/DL1ZZ.RPT").find("\r\n20 Meters Zones (90 mults): 1 2 3 "),
            std::string::npos);
  EXPECT_EQ(program.last_outcome, "2 reports written to rpt, 0 logs already current");
  EXPECT_FALSE(Shows("Ran out of room"));
}

// A log that meets a limit is skipped, with a red line and a line in
// ZELKLOG.DAT naming it; the logs after it get their reports, on one
// thread as on several (the next logs' work made ahead).
TEST_F(ReportLimitsTest, ALogThatMeetsALimitIsSkippedAndTheBatchGoesOn) {
  for (int threads : {1, 3}) {
    dir.fs().DeleteIfExists("ZELKLOG.DAT");
    PutExchanges("DL1ZZ", Societies(76));
    PutExchanges("DL2ZZ", Zones(1, 40));
    PutExchanges("DL3ZZ", Zones(1, 3));
    program.threads = threads;
    EXPECT_EQ(Run(CheckAllLogs, "A"), -1) << threads;
    const std::string skipped = "DL1ZZ.log skipped: Ran out of room for SocietyMults";
    EXPECT_TRUE(Shows("\n" + skipped + "\nProcessing DL2ZZ with 40 QSOs...\n")) << threads;
    EXPECT_EQ(vc.console().last_error, skipped) << threads;  // an error line
    EXPECT_NE(dir.Get("ZELKLOG.DAT").find(skipped + "\r\n"), std::string::npos) << threads;
    EXPECT_FALSE(dir.Has("rpt/DL1ZZ.RPT")) << threads;
    EXPECT_TRUE(dir.Has("rpt/DL2ZZ.RPT")) << threads;
    EXPECT_TRUE(dir.Has("rpt/DL3ZZ.RPT")) << threads;
    EXPECT_EQ(program.last_outcome,
              "2 reports written to rpt, 0 logs already current, 1 logs skipped")
        << threads;
  }
}

// A log converted while the batch gathers its logs, with more QSOs than a
// log can hold: skipped there, once, and left out of the batch.
TEST_F(ReportLimitsTest, ALogWithTooManyQSOsIsSkippedWhileGathering) {
  std::string text = "START-OF-LOG: 3.0\r\n";
  for (int i = 0; i <= 32000; ++i)
    text += "QSO: 14025 CW 2025-07-12 1200 DL1ZZ 599 28 K" + std::to_string(i) + "A 599 5\r\n";
  dir.Put("logs/DL1ZZ.log", text);
  PutExchanges("DL2ZZ", Zones(1, 3));
  EXPECT_EQ(Run(CheckAllLogs, "A"), -1);
  const std::string skipped = "DL1ZZ.log skipped: K32000A has too many calls in this log!!";
  EXPECT_TRUE(Shows("Gathering QSO numbers for each log...\n" + skipped + "\n"));
  EXPECT_FALSE(Shows("Processing DL1ZZ"));
  const std::string problems = dir.Get("ZELKLOG.DAT");
  EXPECT_EQ(problems.find(skipped), problems.rfind(skipped));
  EXPECT_NE(problems.find(skipped), std::string::npos);
  EXPECT_TRUE(dir.Has("rpt/DL2ZZ.RPT"));
  EXPECT_EQ(program.last_outcome,
            "1 reports written to rpt, 0 logs already current, 1 logs skipped");
}

// One log's own command has no batch to go on with: the limit ends the
// program, its message the last error line, as it always did.
TEST_F(ReportLimitsTest, TheOneLogCommandStillStopsAtALimit) {
  PutExchanges("DL1ZZ", Societies(76));
  EXPECT_EQ(Run(MainMenu, "RDL1ZZ\r"), kExitStopped);
  EXPECT_EQ(vc.console().last_error, "Ran out of room for SocietyMults");
  EXPECT_FALSE(Shows("skipped"));
  EXPECT_FALSE(dir.Has("rpt/DL1ZZ.RPT"));
}

}  // namespace
}  // namespace zelk
