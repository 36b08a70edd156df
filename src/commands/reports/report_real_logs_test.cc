// Commands K, G and A on the public logs of five stations that worked each
// other, with the real country file, in a temporary working directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/database/database_commands.h"
#include "commands/log_tools/log_commands.h"
#include "commands/reports/report_driver.h"
#include "commands/shell/console_notices.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "reference/country_file.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

const char* const kStations[] = {"GB0WR", "GB2WR", "GB5WR", "GB8WR", "GB9WR"};

TEST(RealLogReports, Iaru2025) {
  const fs::path source = fs::path(ZELK_SHARED_DIR) / "real-logs" / "iaru-2025";
  const fs::path cty = "/usr/share/hamradio-files/cty.dat";
  if (!fs::is_directory(source)) GTEST_SKIP() << "no real logs at " << source;
  if (!fs::exists(cty)) GTEST_SKIP() << "no " << cty << " (package hamradio-files)";
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  for (const char* call : kStations) {
    const fs::path copy = dir.path() / "logs" / (std::string(call) + ".log");
    fs::copy_file(source / (std::string(call) + ".log"), copy);
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
  }
  dir.Put("TITLE.DAT", "IARU HF CHAMPIONSHIP 2025\r\n");
  dir.Put("ZELK.DBA", "");
  VirtualConsole vc;
  ConsoleNotices vc_notices{vc};
  Session program{dir.fs(), vc};
  program.dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
  ASSERT_TRUE(LoadCountryTable(vc_notices, {cty.parent_path()}, program.reference.countries));

  try {
    vc.Keys("Y ");
    ConvertAllLogs(program);
    vc.Keys("Y1\r ");
    GenerateDatabase(program);
    vc.Keys("Y ");
    AutoAddCall(program);
    vc.Keys("A");
    CheckAllLogs(program);
  } catch (const ProgramExit& e) {
    FAIL() << "stopped with " << e.status << "\n" << vc.Transcript();
  }
  EXPECT_EQ(vc.KeysLeft(), 0u);

  // The five worked each other; every such QSO is found in the other log.
  for (const char* call : kStations) {
    const std::string report = dir.Get(std::string("rpt/") + call + ".RPT");
    EXPECT_NE(report.find("There were no cross check errors found - congratulations!\r\n"),
              std::string::npos)
        << call;
    EXPECT_EQ(report.find("QSO not found in log."), std::string::npos) << call;
    EXPECT_NE(report.find("\r\n      Valid QSOs = "), std::string::npos) << call;
  }
  // GB0WR's first 15 m QSOs: RC2O 29, OK7O 28, UA7G 29, UP2L 30, UN4Q 31,
  // LZ9W and YU1AO 28, GB9WR 27, then LZ0HQ sending BFRA.
  const std::string gb0wr = dir.Get("rpt/GB0WR.RPT");
  EXPECT_NE(gb0wr.find("\r\n15 Meters Zones (23 mults): 29 28 30 31 27 "), std::string::npos);
  EXPECT_NE(gb0wr.find("\r\n15 Meters Societies (28 mults): BFRA "), std::string::npos);

  // GB8WR (zone 27, Europe) was checked last, so its QSOs are in the QSOList.
  struct Worked {
    const char* call;
    int points;
  } worked[] = {
      {"IZ3NVR", 3},  // zone 28: the same group as 27
      {"SE4E", 3},    // zone 18
      {"G3LDI", 1},   // zone 27
      {"GB9WR", 1},   // zone 27; GB9WR logged it a minute later
      {"R6YY", 3},    // zone 29 decides nothing: both in Europe
      {"KB3Z", 5},    // zone 8
      {"IN0HQ", 1},   // a society
  };
  ASSERT_EQ(program.lists.station_call, "GB8WR");
  for (const Worked& w : worked) {
    int found = -1;
    for (int i = 0; i < program.lists.qso_list_count && found < 0; ++i)
      if (program.lists.qso_list[size_t(i)].call == w.call) found = i;
    ASSERT_GE(found, 0) << w.call;
    const QSORecord& q = program.lists.qso_list[size_t(found)];
    EXPECT_EQ(q.status, QSOStatus::QSOValid) << w.call;
    EXPECT_EQ(q.qso_points, w.points) << w.call;
  }
  if (const char* keep = std::getenv("ZELK_KEEP_REPORTS"))
    fs::copy(dir.path(), keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace zelk
