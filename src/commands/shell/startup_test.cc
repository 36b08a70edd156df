/*
 * Runs start-up on scratch directories and checks what it writes, in which order, how many keys it
 * waits for and what it leaves in the Session. Run queues the keys and gives the exit status when
 * the program ended, or nothing when start-up came to its end. Without BADCALLS.DAT and ZELK.DBA
 * there are three waits, so those tests pass three keys; with both files in place one key is
 * enough. The order of the lines stands for the order of the loaders.
 */
#include "commands/shell/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "commands/shell/startup_test_fixture.h"
#include "reference/country_file_test_fixture.h"

namespace zelk {
namespace {

TEST(StartUpTest, MissingBadCallsAndDatabaseEachWaitForAKey) {
  StartUpRun first;
  // The two keys go to the missing bad call list and the missing database, which leaves none for
  // the wait at the end. The second run has a third key and comes through.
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

TEST(StartUpTest, AFullBadCallListWaitsForAKeyBeforeTheDatabase) {
  StartUpRun run;
  std::string lines;
  // The loop runs up to and including kCapacity, so the file holds one call more than the list can
  // take.
  for (size_t i = 0; i <= BadCallList::kCapacity; ++i) lines += "B" + std::to_string(i) + " G\n";
  run.dir.Put("BADCALLS.DAT", lines);
  run.dir.Put("ZELK.DBA", "");
  // The a answers the wait after the full list. The empty database asks for nothing, so the next
  // wait is the closing one, and it finds no key.
  EXPECT_EQ(run.Run("a"), kExitInputEnded);  // the start-up wait found no key
  const std::string& t = run.vc.Transcript();
  const size_t full = t.find("Filled up bad call array!!\n");
  const size_t wait = t.find("Press any key to continue...");
  ASSERT_NE(full, std::string::npos) << t;
  EXPECT_LT(full, wait);
  EXPECT_LT(wait, t.find("There were 0 entries found in ZELK.DBA."));
}

TEST(StartUpTest, ASmallTerminalIsToldFirstWhatNeedsFiftyRows) {
  const std::string notice =
      "The terminal is 80x25: the utility menu and the review screen need 50 rows\n";
  StartUpRun small(25);
  EXPECT_EQ(small.Run("abc"), std::nullopt);
  EXPECT_TRUE(small.vc.Transcript().starts_with(notice)) << small.vc.Transcript();
  // Searches on from the end of the notice, to prove that it is written once and not repeated
  // further down.
  EXPECT_EQ(small.vc.Transcript().find("need 50 rows", notice.size()), std::string::npos);
  StartUpRun full;
  EXPECT_EQ(full.Run("abc"), std::nullopt);
  EXPECT_EQ(full.vc.Transcript().find("need 50 rows"), std::string::npos);
}

TEST(StartUpTest, AllFilesPresentWriteTheirCountLinesInOrder) {
  StartUpRun run;
  TestDirectory& dir = run.dir;
  dir.Put("CTY.DAT", "Germany: 14: 28: EU: 51: -10: -1.0: DL:\r\n    DL,DK;\r\n");
  dir.Put("BADCALLS.DAT", "DL1AVC DL1ABC\r\nDK1XXX DK1XYZ\r\n");
  // Country -1 asks the loader to find the country from the call. DL1ABC begins with DL, the
  // prefix of the one entry in CTY.DAT, so it must end up with index 0. That works only if the
  // country table is loaded first.
  dir.Put("ZELK.DBA", "DL1ABC -1 28 \r\nDK0HQ 0 -1 DARC\r\n");
  // The prefix DL/ and the suffix /P are dropped on loading, which leaves K1ABC.
  dir.Put("UNSTABLE.DAT", "DL/K1ABC/P\r\n");
  dir.Put("DUPEXCPT.DAT", "DL1ABC A 1 B 2\r\nDK1XYZ C 3 D 4\r\n");
  dir.Put("IGNORECC.DAT", "DL0XX\r\nDL0YY\r\n");
  dir.Put("ZEROPT.DAT", "DL0ZZ\r\n");
  EXPECT_EQ(run.Run(" "), std::nullopt);
  const std::string& t = run.vc.Transcript();
  // Everything before the first key wait is compared whole, so a line that is added, lost or moved
  // fails the test. One country is fewer than kFullCountryTable, hence the warning at the end.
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
  EXPECT_EQ(run.program.reference.database.entries[0].country, 0);
  EXPECT_EQ(run.program.reference.unstable_calls.calls, std::vector<std::string>{"K1ABC"});
}

// A line longer than the screen (the country file's, from a long path) goes
// on in the row below, and the lines after it start below that: the screen
// shows every line whole, as the transcript has it, 80 characters a row
// (the screen lacks only the progress note that the database's count line
// is written over).
TEST(StartUpTest, ALineLongerThanTheScreenWrapsAndTheNextStartsBelowIt) {
  StartUpRun run;
  // One directory name of 90 characters is already wider than the 80 columns, so the line with the
  // path must wrap however short the scratch directory's own path is.
  const std::filesystem::path place =
      run.dir.path() / std::string(90, 'd') / "country-file-of-the-contest-committee";
  std::filesystem::create_directories(place);
  run.program.reference.country_file_places = {place};
  // The stream is a temporary: it closes at the end of this statement, so the file is complete
  // before start-up reads it.
  std::ofstream(place / "CTY.DAT") << "Germany: 14: 28: EU: 51: -10: -1.0: DL:\r\n    DL,DK;\r\n";
  run.dir.Put("BADCALLS.DAT", "DL1AVC DL1ABC\r\nDK1XXX DK1XYZ\r\n");
  run.dir.Put("ZELK.DBA", "DL1ABC -1 28 \r\n");
  EXPECT_EQ(run.Run(""), kExitInputEnded);  // the screen as the key wait shows it
  const std::string& t = run.vc.Transcript();
  std::vector<std::string> rows;
  // Takes the transcript one line at a time and stops at the first line end that lies beyond the
  // key prompt.
  for (size_t at = 0, end; (end = t.find('\n', at)) < t.find("Press any key"); at = end + 1) {
    std::string line = t.substr(at, end - at);
    // For a line that is empty or all blanks the search finds nothing, and adding 1 to npos gives
    // 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);  // as RowText gives it
    if (line == "Loading in ZELK.DBA file...") continue;  // a progress note, written over
    // Cuts a line into screen rows: 200 characters give rows from 0, 80 and 160. The test for 0
    // lets an empty line still count as one row, and a line of exactly 80 characters gives one
    // row, not a second empty one.
    for (size_t from = 0; from == 0 || from < line.size(); from += Screen::kWidth)
      rows.push_back(line.substr(from, Screen::kWidth));
  }
  ASSERT_EQ(t.find("There were 1 countries loaded in from " + place.string()), 0u) << t;
  // Guards the loop below, which would prove little if the transcript had been cut into too few
  // rows.
  ASSERT_GT(rows.size(), 8u) << t;
  for (size_t row = 0; row < rows.size(); ++row)
    EXPECT_EQ(run.vc.RowText(int(row) + 1), rows[row]) << "row " << row + 1;
}

// The lines start-up writes after the loaders and before its key wait, for
// a set-up that is sound but for one change; "DIR" stands for the working
// directory.
struct SetUpCase {
  const char* name;
  std::function<void(StartUpRun&)> change;
  std::string lines;
};

// Each case makes its change to a sound set-up and names the full text expected between the last
// loader's count line and the key prompt. An empty text therefore proves that no warning was shown
// at all.
TEST(StartUpTest, EachProblemOfTheSetUpIsOneLineBeforeTheKeyWait) {
  namespace fs = std::filesystem;
  auto put = [](const char* name, std::string text) {
    return [=](StartUpRun& run) { run.dir.Put(name, text); };
  };
  auto remove = [](std::vector<const char*> names) {
    // Holds its own copy of the names, since it is called later from the loop over the cases.
    return [=](StartUpRun& run) {
      for (const char* name : names) fs::remove_all(run.dir.path() / name);
    };
  };
  const std::string small = "; a full country file has over 300\n";
  const std::string no_day = "DATEFILE gives no day number (a line reads 2005-07-09 = 0)\n";
  const SetUpCase cases[] = {
      {"sound", [](StartUpRun&) {}, ""},
      {"no country file in any place",
       [](StartUpRun& run) {
         fs::remove(run.dir.path() / "CTY.DAT");
         // Two places that both lack the file, to show that they are listed in search order with
         // the root after them.
         run.program.reference.country_file_places = {run.dir.path(), run.dir.path() / "logs"};
       },
       "No CTY.DAT could be read; searched DIR, DIR/logs, /\n"},
      {"empty country file", put("CTY.DAT", ""),
       "Only 0 countries were loaded in from DIR/CTY.DAT" + small},
      {"99 countries", put("CTY.DAT", CountryFileOf(99)),
       "Only 99 countries were loaded in from DIR/CTY.DAT" + small},
      {"random bytes", put("CTY.DAT", "\x8f\x03:\xd1\xfe\n\x9a;\xff\n"),
       "Only 1 countries were loaded in from DIR/CTY.DAT" + small},
      {"empty DATEFILE", put("DATEFILE", ""), no_day},
      {"no DATEFILE line gives a number", put("DATEFILE", "2025-07-12 = x\r\n2025-07-13\r\n"),
       "DATEFILE line 1 has no day number: 2025-07-12 = x\n"
       "DATEFILE line 2 has no day number: 2025-07-13\n" + no_day},
      // Empty lines count; an entry without a number takes no place of the ten.
      {"one DATEFILE line gives a number",
       put("DATEFILE", "\r\n  2025-07-12 = 1.5\r\n2025-07-13 = 1\r\n"),
       "DATEFILE line 2 has no day number:   2025-07-12 = 1.5\n"},
      {"every subdirectory missing", remove({"logs", "bwr", "brc", "rpt", "receipt"}),
       "The subdirectory logs is missing; the program never creates it\n"
       "The subdirectory bwr is missing; the program never creates it\n"
       "The subdirectory brc is missing; the program never creates it\n"
       "The subdirectory rpt is missing; the program never creates it\n"
       "The subdirectory receipt is missing; the program never creates it\n"},
      {"subdirectories in capitals",
       [](StartUpRun& run) {
         for (const char* name : {"logs", "bwr", "brc", "rpt", "receipt"}) {
           std::string upper = name;
           // Shifts a lower-case letter to its capital, l to L for example; this holds because the
           // names consist of the letters a to z alone.
           for (char& ch : upper) ch = char(ch - 'a' + 'A');
           fs::rename(run.dir.path() / name, run.dir.path() / upper);
         }
       },
       ""},
      {"three problems in their order",
       [&](StartUpRun& run) {
         run.program.reference.country_file_places = {run.dir.path() / "brc"};
         fs::remove(run.dir.path() / "CTY.DAT");
         // A file with one empty line has no entry to complain of, so it draws the general line
         // about day numbers and none for a single line.
         put("DATEFILE", "\r\n")(run);
         remove({"rpt"})(run);
       },
       "No CTY.DAT could be read; searched DIR/brc, /\n" + no_day +
           "The subdirectory rpt is missing; the program never creates it\n"},
      {"rules", put("RULES.DAT", "recheck = no\r\n"),
       "Rules in force: partner-bust-credit = yes, recheck = no, score-mode = CountUniques\n"},
      {"rules with lines that give none",
       [&](StartUpRun& run) {
         put("RULES.DAT", "credit = no\r\nrecheck = no\r\nrecheck = yes # again\r\n")(run);
         remove({"brc"})(run);
       },
       "Rules in force: partner-bust-credit = yes, recheck = yes, score-mode = CountUniques\n"
       "The subdirectory brc is missing; the program never creates it\n"
       "RULES.DAT line 1 cannot be used: credit = no\n"
       "RULES.DAT line 2 cannot be used: recheck = no\n"},
  };
  for (const SetUpCase& c : cases) {
    StartUpRun run;
    for (const char* name : {"BADCALLS.DAT", "ZELK.DBA", "ZEROPT.DAT"}) run.dir.Put(name, "");
    // 100 is the smallest count that draws no warning, as ShowSetUpProblems tests for fewer than
    // kFullCountryTable; the case with 99 stands just below that edge.
    run.dir.Put("CTY.DAT", CountryFileOf(100));
    c.change(run);
    ASSERT_EQ(run.Run(" "), std::nullopt) << c.name;
    const std::string& t = run.vc.Transcript();
    const std::string last_loader_line = "There were 0 zero point calls loaded in.\n";
    // The zero point calls are the last list to report a count, and the empty ZEROPT.DAT makes
    // sure that the line is there. LoadRules comes after it, so its "Rules in force" line falls
    // within the compared text.
    const size_t start = t.find(last_loader_line) + last_loader_line.size();
    EXPECT_EQ(t.substr(start), run.WithDirectory(c.lines) + "\nPress any key to continue...\n")
        << c.name;
  }
}

TEST(StartUpTest, RulesGiveTheScoreModeItsStartValue) {
  StartUpRun plain;
  EXPECT_EQ(plain.Run("abc"), std::nullopt);  // no BADCALLS.DAT, no ZELK.DBA
  EXPECT_EQ(plain.program.settings.score_mode, ScoreMode::kCountUniques);
  StartUpRun ruled;
  // Neither the file name nor the key is in its usual case, so this also shows that both are
  // matched without regard to case. The value differs from the default seen in the first run, so
  // it must have come from the file.
  ruled.dir.Put("Rules.Dat", "SCORE-MODE = DoNotCountUniques\n");
  EXPECT_EQ(ruled.Run("abc"), std::nullopt);
  EXPECT_EQ(ruled.program.settings.score_mode, ScoreMode::kDoNotCountUniques);
}

TEST(StartUpTest, MissingDatefileStopsBeforeTheZeroPointCalls) {
  std::string calls;  // one more than the list holds
  // Counts from 0 to 3000, which makes 3001 calls.
  for (int i = 0; i <= 3000; ++i) calls += "K" + std::to_string(i) + "AB\r\n";
  StartUpRun with_dates;
  with_dates.dir.Put("BADCALLS.DAT", "");
  with_dates.dir.Put("ZELK.DBA", "");
  with_dates.dir.Put("ZEROPT.DAT", calls);
  // The overfull list ends the program here, which proves that ZEROPT.DAT is read when the dates
  // are there.
  EXPECT_EQ(with_dates.Run(" "), kExitStopped);
  EXPECT_NE(with_dates.vc.Transcript().find("Too many calls in ZEROPT.DAT\n"),
            std::string::npos);

  StartUpRun without_dates;
  without_dates.dir.Put("BADCALLS.DAT", "");
  without_dates.dir.Put("ZELK.DBA", "");
  without_dates.dir.Put("ZEROPT.DAT", calls);
  std::filesystem::remove(without_dates.dir.path() / "DATEFILE");
  // Both runs end with the same status, so the texts below must tell the two stops apart: the
  // DATEFILE message is there and ZEROPT is never mentioned.
  EXPECT_EQ(without_dates.Run(" "), kExitStopped);
  const std::string& t = without_dates.vc.Transcript();
  EXPECT_NE(t.find("You have no DATEFILE present"), std::string::npos);
  EXPECT_EQ(t.find("ZEROPT"), std::string::npos);
  // The blank was not taken, so the program ended before the closing wait.
  EXPECT_EQ(without_dates.vc.KeysLeft(), 1u);
}

}  // namespace
}  // namespace zelk
