// Command G on several threads against one thread: every file, the screen
// and the keys taken are the same, on a contest of some batches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "commands/database/database_commands.h"
#include "commands/database/database_test_fixture.h"
#include "reference/bad_call_list.h"

namespace zelk {
namespace {

// 160 logs over some 2,600 stations (more than two batches, full ones
// ending in the middle of a log), worked in several forms (/P, /MM, a
// prefix), each usually received with its own zone or society; some
// stations known busts. One log is older than its Cabrillo log (converted
// again when its turn comes, so later batches see another log), one holds
// no QSO, one is left out by its name.
void PutContest(TestDirectory& dir) {
  dir.Put("ZELK.DBA", "W1AW 0 8 \r\n");
  std::mt19937 random(11);
  auto pick = [&](int n) { return int(random() % unsigned(n)); };
  auto station = [](int s) { return (s % 3 == 0 ? "DL" : "K") + std::to_string(s) + "X"; };
  for (int log = 0; log < 160; ++log) {
    const std::string call = "N" + std::to_string(log) + "LOG";
    std::vector<QSORecord> records;
    for (int q = 0, n = log == 40 ? 0 : 20 + pick(50); q < n; ++q) {
      const int s = pick(2600);
      std::string worked = station(s);
      const int form = pick(20);
      if (form == 0) worked += "/P";
      if (form == 1) worked += "/MM";
      if (form == 2) worked = "DL/" + worked;
      const bool society = s % 17 == 0;
      int zone = society ? -1 : 1 + s % 40;
      if (pick(8) == 0) zone = 1 + pick(40);
      QSORecord r;
      r.call.Set(worked);
      r.received_zone = int8_t(zone);
      r.received_society.Set(society ? "DARC" : "");
      records.push_back(r);
    }
    PutCurrentBinaryLog(dir, log == 7 ? "#" + call : call, records);
  }
  dir.fs().SetModificationTime("logs/N90LOG.log", FileTime{2000000, 0});
}

struct Outcome {
  std::string screen;
  size_t keys_left = 0;
  std::map<std::string, std::string> files;
};

// G with at least 2 hits, then G again over the database it made with 1
// (not in test mode).
Outcome RunTwice(int threads, bool test_mode) {
  TestDirectory dir{"logs", "bwr", "brc", "rpt", "receipt"};
  PutContest(dir);
  VirtualConsole vc;
  ConsoleNotices notices{vc};
  Session p(dir.fs(), vc.console());
  ReadCountryFile(notices, SplitLines(kTestCountryFile), "CTY.DAT", p.reference.countries);
  for (int s = 5; s < 2600; s += 97)
    AddBadCallPair(p.reference.bad_calls, "K" + std::to_string(s) + "X", "W1AW");
  p.dates.entries = {{"2025-07-12", 0}};  // the stale log is converted again
  p.threads = threads;
  p.settings.test_mode = test_mode;
  // In test mode each decision among several variants takes a key.
  vc.Keys("Y2\r" + std::string(test_mode ? 3000 : 0, 'x') + " ");
  GenerateDatabase(p);
  const size_t keys_left = vc.KeysLeft();
  while (vc.KeysLeft() > 0) p.console.keyboard().ReadKey();
  p.settings.test_mode = false;
  vc.Keys("Y1\r ");
  GenerateDatabase(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  return {vc.Transcript(), keys_left, FilesBelow(dir.path())};
}

TEST(GenerateDatabaseThreadsTest, SameOnOneThreadAndOnSeveral) {
  for (const bool test_mode : {false, true}) {
    const Outcome one = RunTwice(1, test_mode), three = RunTwice(3, test_mode);
    EXPECT_EQ(one.screen, three.screen) << test_mode;
    EXPECT_EQ(one.keys_left, three.keys_left) << test_mode;
    EXPECT_TRUE(one.files == three.files) << test_mode;
    // The contest is what it should be: batches, decisions, busts, the
    // older log converted.
    EXPECT_NE(one.screen.find("Checking 1100 calls"), std::string::npos);
    EXPECT_NE(one.screen.find("Unstable info for "), std::string::npos);
    EXPECT_NE(one.screen.find("Bad call K"), std::string::npos);
    EXPECT_NE(one.screen.find("Found older .BWR file for N90LOG."), std::string::npos);
    EXPECT_GT(one.files.at("ZELK.DBA").size(), 20000u);
    if (test_mode) {
      EXPECT_GT(one.keys_left, 0u);  // every wait had its key
    }
  }
}

}  // namespace
}  // namespace zelk
