// The public logs of the five GB stations of IARU HF 2025 through K, G
// (MinimumHits 1), D, A, C and P in the built program, with the real country
// file; the figures of the results files as the committee checked them by
// hand against the reports.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/test_directory.h"
#include "run_program.h"
#include "text_lines.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

TEST(RealLogResults, Iaru2025ScoresAndQSOPoints) {
  const fs::path source = fs::path(ZELK_SHARED_DIR) / "real-logs" / "iaru-2025";
  if (!fs::is_directory(source)) GTEST_SKIP() << "no real logs at " << source;
  if (!fs::exists("/usr/share/hamradio-files/cty.dat"))
    GTEST_SKIP() << "no /usr/share/hamradio-files/cty.dat (package hamradio-files)";
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  for (const char* call : {"GB0WR", "GB2WR", "GB5WR", "GB8WR", "GB9WR"}) {
    const fs::path copy = dir.path() / "logs" / (std::string(call) + ".log");
    fs::copy_file(source / (std::string(call) + ".log"), copy);
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
  }
  dir.Put("DATEFILE", "2025-07-12 = 0\r\n2025-07-13 = 1\r\n");
  dir.Put("TITLE.DAT", "IARU HF CHAMPIONSHIP 2025\r\n");
  dir.Put("BADCALLS.DAT", "");
  dir.Put("ZELK.DBA", "");
  for (const char* keys : {" KY", " GY1\n", " DY", " AA", " CYA", " PYA"}) {
    const ProgramRun run = RunZelkcheck(dir.path(), std::string(keys) + "XX");
    EXPECT_EQ(run.status, 0) << keys << run.errors;
  }

  const std::vector<std::string> scores = Lines(dir.Get("SCORES.TXT"));
  ASSERT_EQ(scores.size(), 6u);
  // GB9WR's report: VALID QSOs 193, 81, 546, 289, 599, 391, 248, 105, 60
  // and 29 on 80 to 10 m, CW then SSB (total 2541); zone/society
  // multipliers 13/28, 19/35, 35/38, 27/31 and 14/19 (108 + 151 = 259);
  // TOTAL QSO points 7845; final score 259 x 7845 = 2031855; error rate
  // 7 bad exchanges / (2583 - 35 dupes) = 0.27 %.
  EXPECT_EQ(scores[1],
            "GB9WR           0    0  193   81  546  289  599  391  248  105   60   29   2541"
            "  0/0  13/28 19/35 35/38 27/31 14/19   259   7845  2031855   0.3");
  // Highest final score first; GB2WR's 10 m societies print left-aligned.
  const char* const order[] = {"GB9WR", "GB5WR", "GB0WR", "GB8WR", "GB2WR"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Words(scores[i + 1]).at(0), order[i]);
  EXPECT_NE(scores[5].find("  5/8    153"), std::string::npos) << scores[5];

  // CW 5242 and phone 2603 of GB9WR's 7845 points: 66.8 % and 33.2 %.
  const std::vector<std::string> points = Lines(dir.Get("QSOPTSUM.TXT"));
  ASSERT_EQ(points.size(), 7u);
  EXPECT_EQ(points[2],
            "     GB9WR            7845              5242  66.8%             2603  33.2%       ");
}

}  // namespace
}  // namespace zelk
