// The small hand-built contest of testdata/contest (K1AA, DL1BB, JA1CC, the
// society station DA0HQ and the skipped #G3XX) copied into a fresh working
// directory, with the reports that were written from it by hand.
#pragma once

#include <filesystem>
#include <string>

#include "commands/reports/report_driver.h"
#include "commands/reports/report_driver_test_fixture.h"
#include "commands/shell/startup.h"

namespace zelk {

inline const std::filesystem::path kContest =
    std::filesystem::path(ZELK_SOURCE_DIR) / "src/commands/testdata/contest";

// A file of testdata/contest/expected/`mode`.
inline std::string Expected(const std::string& mode, const std::string& name) {
  std::string bytes;
  FileSystem expected(kContest / "expected" / mode);
  EXPECT_TRUE(expected.ReadFile(name, bytes)) << mode << " " << name;
  return bytes;
}

struct HandContestFixture : ReportFixture {
  HandContestFixture() {
    namespace fs = std::filesystem;
    fs::copy(kContest, dir.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(dir.path() / "expected");
    program.reference.country_file_places = {dir.path()};
  }
  // Start-up, then command A over every log in the score mode given.
  void CheckAll(ScoreMode mode) {
    EXPECT_EQ(Run(StartUp, " "), -1);
    program.settings.score_mode = mode;
    EXPECT_EQ(Run(CheckAllLogs, "A"), -1) << vc.Transcript();
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
};

}  // namespace zelk
