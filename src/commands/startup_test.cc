/*
 * Runs StartUp against a scratch directory and a console fed with prepared keys, then checks the
 * exit status, the transcript and the loaded tables. The number of keys given is part of the
 * check, since a wait without a key ends the program with kExitInputEnded. Files are put in place
 * or removed before Run is called, because StartUp reads them during that call.
 */
#include "commands/startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk {
namespace {

// The order of the members matters: program is built from dir.fs() and vc, and members are
// constructed in the order of declaration and destroyed in reverse.
struct StartUpRun {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  VirtualConsole vc;
  Program program{dir.fs(), vc};
  StartUpRun() {
    // The country file is sought only here, so a copy elsewhere on the machine cannot change the
    // expected text.
    program.country_file_places = {dir.path()};
    dir.Put("DATEFILE", "2006-07-08 = 0\r\n");
  }
  // Start-up with these keys; the exit status when it ended the program.
  std::optional<int> Run(const std::string& keys) {
    vc.Keys(keys);
    try {
      StartUp(program);
      return std::nullopt;
    } catch (const ProgramExit& e) {
      return e.status;
    }
  }
};

TEST(StartUpTest, MissingBadCallsAndDatabaseEachWaitForAKey) {
  StartUpRun first;
  // BADCALLS.DAT and ZELK.DBA take one key each and the missing CTY.DAT takes none, so the third
  // wait runs dry.
  EXPECT_EQ(first.Run("ab"), kExitInputEnded);  // the start-up wait found no key
  StartUpRun second;
  EXPECT_EQ(second.Run("abc"), std::nullopt);
  EXPECT_EQ(second.vc.KeysLeft(), 0u);
  const std::string& t = second.vc.Transcript();
  const size_t bad = t.find("Unable to open file BADCALLS.DAT!!\n");
  const size_t database = t.find("Unable to open ZELK.DBA!!\n");
  const size_t dates = t.find("Here is your datefile : \n2006-07-08 = 0\n");
  ASSERT_NE(bad, std::string::npos) << t;
  EXPECT_LT(bad, database);
  EXPECT_LT(database, dates);
  EXPECT_EQ(t.find("There were"), std::string::npos) << "no other file was there";
}

TEST(StartUpTest, AllFilesPresentWriteTheirCountLinesInOrder) {
  StartUpRun run;
  TestDirectory& dir = run.dir;
  dir.Put("CTY.DAT", "Germany: 14: 28: EU: 51: -10: -1.0: DL:\r\n    DL,DK;\r\n");
  dir.Put("BADCALLS.DAT", "DL1AVC DL1ABC\r\nDK1XXX DK1XYZ\r\n");
  dir.Put("ZELK.DBA", "DL1ABC -1 28 \r\nDK0HQ 0 -1 DARC\r\n");
  dir.Put("UNSTABLE.DAT", "DL/K1ABC/P\r\n");
  dir.Put("DUPEXCPT.DAT", "DL1ABC A 1 B 2\r\nDK1XYZ C 3 D 4\r\n");
  dir.Put("IGNORECC.DAT", "DL0XX\r\nDL0YY\r\n");
  dir.Put("ZEROPT.DAT", "DL0ZZ\r\n");
  // One key is enough: with all the files there, only the closing wait reads one.
  EXPECT_EQ(run.Run(" "), std::nullopt);
  const std::string& t = run.vc.Transcript();
  EXPECT_EQ(t.substr(0, t.find("Press any key")),
            "There were 1 countries loaded in from " +
                (dir.path() / "CTY.DAT").string() + "\n"
                "There were 2 bad calls loaded in from BADCALLS.DAT\n"
                "Loading in ZELK.DBA file...\n"
                "There were 2 entries found in ZELK.DBA.\n"
                "There were 1 unstable calls loaded in.\n"
                "There were 1 dupe exceptions loaded in.\n"
                "There were 2 ignore cross check entries loaded in.\n"
                "\nHere is your datefile : \n2006-07-08 = 0\n\n"
                "There were 1 zero point calls loaded in.\n"
                "Only 1 countries were loaded in from " +
                (dir.path() / "CTY.DAT").string() +
                "; a full country file has over 300\n\n");
  // The database was read after the country table: country -1 was looked up.
  EXPECT_EQ(run.program.database.entries[0].country, 0);
  // Prefix and suffix are dropped on loading: DL/K1ABC/P is kept as K1ABC.
  EXPECT_EQ(run.program.unstable_calls.calls, std::vector<std::string>{"K1ABC"});
}

TEST(StartUpTest, MissingDatefileStopsBeforeTheZeroPointCalls) {
  std::string calls;  // one more than the list holds
  for (int i = 0; i <= 3000; ++i) calls += "K" + std::to_string(i) + "AB\r\n";
  StartUpRun with_dates;
  // Empty files still count as present, so neither load takes the key meant for the closing wait.
  with_dates.dir.Put("BADCALLS.DAT", "");
  with_dates.dir.Put("ZELK.DBA", "");
  with_dates.dir.Put("ZEROPT.DAT", calls);
  EXPECT_EQ(with_dates.Run(" "), kExitStopped);
  EXPECT_NE(with_dates.vc.Transcript().find("Too many calls in ZEROPT.DAT\n"),
            std::string::npos);

  StartUpRun without_dates;
  without_dates.dir.Put("BADCALLS.DAT", "");
  without_dates.dir.Put("ZELK.DBA", "");
  without_dates.dir.Put("ZEROPT.DAT", calls);
  std::filesystem::remove(without_dates.dir.path() / "DATEFILE");
  // Both runs end with kExitStopped, so the status cannot tell them apart; the transcript without
  // ZEROPT and the unused key show that this stop came at the date file.
  EXPECT_EQ(without_dates.Run(" "), kExitStopped);
  const std::string& t = without_dates.vc.Transcript();
  EXPECT_NE(t.find("You have no DATEFILE present"), std::string::npos);
  EXPECT_EQ(t.find("ZEROPT"), std::string::npos);
  EXPECT_EQ(without_dates.vc.KeysLeft(), 1u);
}

}  // namespace
}  // namespace zelk
