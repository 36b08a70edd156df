// Command K on the public logs of two real contests, copied into a
// temporary working directory first.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "commands/log_tools/log_commands.h"
#include "console/virtual_console.h"
#include "logs/binary_log.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

struct Contest {
  const char* folder;
  const char* datefile;
  std::map<std::string, int> accepted;  // QSO count of each binary log
  std::string zelklog;
  std::string category;      // of the first log
  std::string first_record;  // of the first log, as utility W writes it
};

void ConvertContest(const Contest& contest) {
  const fs::path source = fs::path(ZELK_SHARED_DIR) / "real-logs" / contest.folder;
  if (!fs::is_directory(source)) GTEST_SKIP() << "no real logs at " << source;
  TestDirectory dir{{"logs", "bwr", "brc", "rpt"}};
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() != ".log") continue;
    fs::copy_file(entry.path(), dir.path() / "logs" / entry.path().filename());
    fs::permissions(dir.path() / "logs" / entry.path().filename(),
                    fs::perms::owner_read | fs::perms::owner_write);
  }
  VirtualConsole vc;
  Session program{dir.fs(), vc};
  program.dates.entries = {{std::string(contest.datefile, 10), 0},
                           {std::string(contest.datefile + 11, 10), 1}};
  vc.Keys("Y ");
  ConvertAllLogs(program);
  std::map<std::string, int> accepted;
  for (const auto& [call, count] : contest.accepted) {
    BinaryLog log = ReadBinaryLog(dir.fs(), BinaryLogName(call));
    accepted[call] = log.qso_count;
    EXPECT_EQ(log.station_call, call);
    EXPECT_EQ(int(log.records.size()), log.qso_count);
    // Published with line feeds only: each was repaired, its original kept.
    EXPECT_TRUE(dir.Has("logs/" + call + ".MCR")) << call;
    for (size_t i = 1; i < log.records.size(); ++i)
      ASSERT_LE(log.records[i - 1].minute, log.records[i].minute) << call;
  }
  EXPECT_EQ(accepted, contest.accepted);
  BinaryLog first = ReadBinaryLog(dir.fs(), BinaryLogName(contest.accepted.begin()->first));
  EXPECT_EQ(first.category, contest.category);
  ASSERT_FALSE(first.records.empty());
  EXPECT_EQ(DumpLine(first.records[0]), contest.first_record);
  EXPECT_EQ(dir.Get("ZELKLOG.DAT"), contest.zelklog);
}

// Every QSO line is accepted (9,714). The two X-QSO lines of GB2WR follow a
// QSO line that ends below word 15, so each is read as that line's
// continuation; every header line is 30 characters or shorter or holds a
// text of the ignore list, so ZELKLOG.DAT has only its conversion lines.
TEST(RealLogs, Iaru2025) {
  ConvertContest({"iaru-2025", "2025-07-12 2025-07-13",
                  {{"GB0WR", 1597}, {"GB2WR", 1728}, {"GB5WR", 2339}, {"GB8WR", 1467},
                   {"GB9WR", 2583}},
                  "Converting file GB0WR.log to binary file.\r\n"
                  "Converting file GB2WR.log to binary file.\r\n"
                  "Converting file GB5WR.log to binary file.\r\n"
                  "Converting file GB8WR.log to binary file.\r\n"
                  "Converting file GB9WR.log to binary file.\r\n",
                  "CHECKLOG",
                  " 15 CW    15 RC2O          27     29   "});
}

// 5,110 QSO lines; the four that N9NB logged with its own call as the call
// worked (a two-transmitter log) are not accepted and, being longer than 30
// characters and holding no ignored text, are reported.
TEST(RealLogs, Iaru2024) {
  ConvertContest({"iaru-2024", "2024-07-13 2024-07-14", {{"N9NB", 2474}, {"NN3W", 2632}},
                  "Converting file N9NB.log to binary file.\r\n"
                  "QSO: 28019 CW 2024-07-13 1701 N9NB 599 08 N9NB 599 14 1\r\n"
                  "QSO: 14035 CW 2024-07-13 1931 N9NB 599 08 N9NB 599 29 1\r\n"
                  "QSO: 21034 CW 2024-07-14 0058 N9NB 599 08 N9NB 599 PARA 1\r\n"
                  "QSO: 14051 CW 2024-07-14 0749 N9NB 599 08 N9NB 599 28 1\r\n"
                  "Converting file NN3W.log to binary file.\r\n",
                  "",
                  " 15 CW     0 JR1GJP         8     45   "});
}

}  // namespace
}  // namespace zelk
