// The country and hour statistics on the public logs of five stations of
// the 2025 contest, with Debian's real country file, in a temporary
// working directory. The figures asserted here were counted by hand from
// the Cabrillo files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "commands/log_tools/log_commands.h"
#include "commands/statistics/statistics_commands.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/country_file.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

struct RealLogStatistics : ::testing::Test {
  void SetUp() override {
    const fs::path source = fs::path(ZELK_SHARED_DIR) / "real-logs" / "iaru-2025";
    const fs::path cty = "/usr/share/hamradio-files/cty.dat";
    if (!fs::is_directory(source)) GTEST_SKIP() << "no real logs at " << source;
    if (!fs::exists(cty)) GTEST_SKIP() << "no " << cty << " (package hamradio-files)";
    for (const char* call : {"GB0WR", "GB2WR", "GB5WR", "GB8WR", "GB9WR"}) {
      const fs::path copy = dir.path() / "logs" / (std::string(call) + ".log");
      fs::copy_file(source / (std::string(call) + ".log"), copy);
      fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    }
    program.dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
    ASSERT_TRUE(LoadCountryTable(program.notices, {cty.parent_path()}, program.reference.countries));
    Run(ConvertAllLogs, "Y ");
  }
  void Run(void (*command)(Session&), const std::string& keys) {
    vc.Keys(keys);
    try {
      command(program);
    } catch (const ProgramExit& e) {
      FAIL() << "stopped with " << e.status << "\n" << vc.Transcript();
    }
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
  std::vector<std::string> Lines(const std::string& name) { return SplitLines(dir.Get(name)); }

  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  VirtualConsole vc;
  Session program{dir.fs(), vc};
};

// The columns of a CTYDIST.TXT line by the header's prefixes.
std::map<std::string, std::string> ByPrefix(const std::string& header, const std::string& line) {
  std::istringstream names(header), values(line);
  std::map<std::string, std::string> columns;
  for (std::string name, value; names >> name && values >> value;) columns[name] = value;
  return columns;
}

// By hand: German calls (DA-DR, Y2-Y9) are 196 of GB0WR's 1597 QSOs
// (12.3 %) and 268 or more of GB8WR's 1467 (18.3 %); United States calls
// 174 of GB0WR's (10.9 %); S5 calls 35 (2.2 %) and 25 (1.7 %).
TEST_F(RealLogStatistics, CountryShares) {
  Run(CountryPercentageReport, "YA ");
  const std::vector<std::string> lines = Lines("CTYDIST.TXT");
  ASSERT_EQ(lines.size(), 7u);
  // Switzerland is "HB" in this country file, so 30 of the 31 prefixes.
  EXPECT_EQ(lines[0],
            "CALL 9A BY CT DL ES F G HA I JA K LA LU LY LZ OH OK OM S5 SM SP UA UA9 UR VE VK "
            "XE YL YU ZL ");
  const auto gb0wr = ByPrefix(lines[0], lines[1]);
  EXPECT_EQ(gb0wr.at("CALL"), "GB0WR");
  EXPECT_EQ(gb0wr.at("DL"), "12");
  EXPECT_EQ(gb0wr.at("K"), "11");
  EXPECT_EQ(gb0wr.at("S5"), "2");
  const auto gb8wr = ByPrefix(lines[0], lines[4]);
  EXPECT_EQ(gb8wr.at("CALL"), "GB8WR");
  EXPECT_EQ(gb8wr.at("DL"), "18");
  EXPECT_EQ(gb8wr.at("S5"), "2");
  EXPECT_TRUE(lines[6].starts_with("ALL ")) << lines[6];

  Run(CountryDistributionReport, "gb0wr\rY ");
  const std::vector<std::string> sorted = Lines("gb0wr.cty");
  ASSERT_GE(sorted.size(), 2u);
  EXPECT_EQ(sorted[0], "        DL    12");
  EXPECT_EQ(sorted[1], "         K    11");
}

// By hand (the hour of each QSO line's time word, the band of its
// frequency, over the five Cabrillo files): all 9,714 QSOs, 300 in the
// first hour, 583 from 2100, 480 in the last hour.
TEST_F(RealLogStatistics, QSOsPerHour) {
  Run(QSOByHourReport, " ");
  const std::vector<std::string> lines = Lines("QSOBYHR.TXT");
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[0], "Total logs processed = 5");
  EXPECT_EQ(lines[3], "1200          0        0       27      217       56        0      300");
  EXPECT_EQ(lines[12], "2100          0      298      204       81        0        0      583");
  EXPECT_EQ(lines[26], "1100          0        0       25      252      141       62      480");
  int total = 0;
  for (size_t row = 3; row < lines.size(); ++row) total += std::stoi(lines[row].substr(63));
  EXPECT_EQ(total, 9714);
}

}  // namespace
}  // namespace zelk
