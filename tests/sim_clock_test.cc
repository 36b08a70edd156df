// A generated contest in which one log was kept with a clock 20 minutes
// fast (zelksim --far-clock), checked by K, G, D and A with a verdicts
// subdirectory: the clock estimate against each log's clock offset as the
// simulator recorded it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "csv_rows.h"
#include "platform/test_directory.h"
#include "run_program.h"
#include "sim_faults.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

TEST(SimulatedClockTest, TheFarClockIsFlaggedAndTheRightClocksAreNot) {
  TestDirectory scratch;
  const fs::path dir = scratch.path() / "contest";
  const std::string command = std::string(ZELKSIM_BINARY) +
                              " --far-clock --seed 4 --logs 300 --qsos 100 '" + dir.string() +
                              "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  fs::create_directory(dir / "verdicts");
  for (const char* keys : {" KY", " GY2\n", " DY", " AA"})
    ASSERT_EQ(RunZelkcheck(dir, keys + std::string("XXXX")).status, 0) << keys;

  std::map<std::string, int> offsets;  // by station
  for (const Fault& fault : ReadFaults(scratch.Get("contest/SIMFAULT.TXT")))
    if (fault.kind == "clock") offsets[fault.station] = fault.minute;
  const std::vector<CsvRecord> rows = ReadCsvRecords(scratch.Get("contest/verdicts/CLOCKS.csv"));
  ASSERT_EQ(rows.size(), offsets.size());

  int far = 0, zero = 0, zero_flagged = 0;
  std::map<int, std::pair<int, int>> by_offset;  // logs and flagged logs
  for (const CsvRecord& row : rows) {
    ASSERT_TRUE(offsets.contains(row.at("call"))) << row.at("call");
    const int offset = offsets.at(row.at("call"));
    const bool flagged = row.at("flagged") == "yes";
    ++by_offset[offset].first;
    by_offset[offset].second += flagged;
    if (offset == 20) {
      ++far;
      EXPECT_TRUE(flagged) << row.at("call");
      EXPECT_LE(std::abs(std::stod(row.at("median_minutes")) - 20), 1.0) << row.at("call");
    } else if (offset == 0) {
      ++zero;
      zero_flagged += flagged;
    }
  }
  for (const auto& [offset, counts] : by_offset)
    std::printf("clock offset %3d: %3d logs, %3d flagged\n", offset, counts.first, counts.second);
  EXPECT_EQ(far, 1);
  EXPECT_GT(zero, 200);
  EXPECT_LT(zero_flagged * 100, zero * 2) << zero_flagged << " of " << zero;
}

}  // namespace
}  // namespace zelk
