/*
 * Runs the database maintenance commands on scripted keys and checks the files, the screen and the
 * session afterwards. The keys are queued before a command starts, so KeysLeft shows whether it
 * took as many as expected. AddEntry fills only the session's database and dir.Put only the disk,
 * and several tests set the two apart to show which one a command reads or changes. Two tests
 * repeat a command over changing conditions: one with a stop after each file change, one with the
 * answer N for each command.
 */
#include <filesystem>

#include "commands/database/database_commands.h"
#include "commands/database/database_test_fixture.h"
#include "commands/shell/console_notices.h"
#include "reference/bad_call_list.h"
#include "reference/unstable_calls.h"

namespace zelk {
namespace {

using MaintenanceTest = DatabaseCommandTest;

// The transcript runs on through a test, so text from an earlier command in the same test is found
// too.
bool Shows(const VirtualConsole& vc, const std::string& text) {
  return vc.Transcript().find(text) != std::string::npos;
}

TEST_F(MaintenanceTest, VerifyListsLogsMissingFromTheDatabase) {
  dir.Put("ZELK.DBA", "K1ABC 0 8 \r\n");
  for (const char* name : {"K1ABC.log", "dl1aa.log", "#W1AW.log", "K1ABC.txt"})
    dir.Put(std::string("logs/") + name, "");
  vc.Keys("Y ");
  VerifyLogsInDatabase(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(LinesStartingWith("DL1AA"),
            std::vector<std::string>{"DL1AA not found in the database."});
  EXPECT_FALSE(Shows(vc, "K1ABC not found"));
  EXPECT_FALSE(Shows(vc, "W1AW"));
}

// The two digits need not be neighbours, so K1A2B is listed. KO3Q has the letter O and a single
// digit, so it is not.
TEST_F(MaintenanceTest, TwoNumbersAnywhereInTheCall) {
  for (const char* call : {"S59XQ", "KO3Q", "3DA0XX", "K1ABC", "K1A2B"}) AddEntry(call, 0, 8);
  vc.Keys("Y ");
  FindCallsWithTwoNumbers(p);
  EXPECT_EQ(dir.Get("2NUMBERS.TXT"), "S59XQ\r\n3DA0XX\r\nK1A2B\r\n");
  EXPECT_EQ(LinesStartingWith("There were 3"),
            std::vector<std::string>{"There were 3 calls saved to 2NUMBERS.TXT"});
}

// The question comes before the test for an empty database, so the Y is still read.
TEST_F(MaintenanceTest, TwoNumbersWithAnEmptyDatabaseEndsWithoutAKeyWait) {
  vc.Keys("Y");
  FindCallsWithTwoNumbers(p);
  EXPECT_FALSE(dir.Has("2NUMBERS.TXT"));
  EXPECT_FALSE(Shows(vc, "Press any key"));
}

// Index 0 is K and 1 is DL in the test's country file. DL1AA stored with 0 and JA1XX stored with 1
// are therefore listed under those names, and K1ABC with 0 agrees.
TEST_F(MaintenanceTest, CountryMismatchesOfTheCallsAsStored) {
  AddEntry("K1ABC", 0, 8);
  AddEntry("DL1AA", 0, 28);
  AddEntry("JA1XX", 1, 45);
  vc.Keys("Y ");
  ListCountryMismatches(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(LinesStartingWith("DL1AA is"),
            std::vector<std::string>{"DL1AA is in the database as K"});
  EXPECT_EQ(LinesStartingWith("JA1XX is"),
            std::vector<std::string>{"JA1XX is in the database as DL"});
  EXPECT_FALSE(Shows(vc, "K1ABC is"));
}

// These two commands look for entries before they ask, so no answer is queued.
TEST_F(MaintenanceTest, EmptyDatabaseHasNothingToProcess) {
  for (void (*command)(Session&) : {ListCountryMismatches, CheckDatabaseZones}) {
    vc.Keys(" ");  // the key wait only
    command(p);
    EXPECT_EQ(vc.KeysLeft(), 0u);
    EXPECT_FALSE(dir.Has("ZONECHK.TXT"));
  }
  EXPECT_EQ(LinesStartingWith("There are no calls").size(), 2u);
}

TEST_F(MaintenanceTest, ZonesThatDifferFromTheCountryFile) {
  AddEntry("K1ABC", 0, 5);   // United States: never listed
  AddEntry("DL1AA", 1, 28);  // as the country file says
  AddEntry("DL2BB", 1, 14);
  AddEntry("S50A", 2, -1, "ZRS");  // society station: never listed
  AddEntry("JA1XX", 1, 45);        // stored as German: looked up as DL/JA1XX
  AddEntry("S51U", 2, 5);
  AppendUnstableCall(p.reference.unstable_calls, "S51U");
  vc.Keys("Y ");
  CheckDatabaseZones(p);
  // Calls are set flush right, ending at column 12, and the five blanks before the notes stay when
  // there is no note. The file ends its lines with CR LF, the transcript with LF alone.
  const std::string table =
      "    CALLSIGN  DATABASE  CTY.DAT    NOTES\r\n"
      "    --------  --------  -------    -----------------------\r\n"
      "       DL2BB      14        28     \r\n"
      "    DL/JA1XX      45        28     \r\n"
      "        S51U       5        28     Call is in unstable list.\r\n";
  EXPECT_EQ(dir.Get("ZONECHK.TXT"), table);
  EXPECT_NE(vc.Transcript().find("       DL2BB      14        28     \n"), std::string::npos);
  EXPECT_TRUE(Shows(vc, "Results also saved to file ZONECHK.TXT.\n"));
}

// The file is written from the session's entries, so its old contents vanish without being read.
// K1ABD is left out of the file but stays in memory, which is why the count is still 3.
TEST_F(MaintenanceTest, FilterBadCallsRewritesTheFileOnly) {
  dir.Put("ZELK.DBA", "old contents\r\n");
  AddEntry("K1ABC", 0, 8);
  AddEntry("K1ABD", 0, 8);
  AddEntry("DL1AA", 1, -1, "DARC");
  AddBadCallPair(p.reference.bad_calls, "K1ABD", "K1ABC");
  vc.Keys("Y ");
  FilterBadCallsFromDatabase(p);
  EXPECT_EQ(dir.Get("ZELK.DBA"), "K1ABC 0 8 \r\nDL1AA 1 -1 DARC\r\n");
  EXPECT_EQ(LinesStartingWith("K1ABD"), std::vector<std::string>{"K1ABD removed from database."});
  EXPECT_EQ(DatabaseCount(p.reference.database), 3);
}

// Nothing is loaded first: a session without entries writes an empty file, whatever the disk held.
TEST_F(MaintenanceTest, FilterBadCallsWithAnEmptyDatabaseEmptiesTheFile) {
  dir.Put("ZELK.DBA", "K1ABC 0 8 \r\n");
  vc.Keys("Y ");
  FilterBadCallsFromDatabase(p);
  EXPECT_EQ(dir.Get("ZELK.DBA"), "");
}

// Four database lines, two of them for K1ABC with different zones, and three bad-call pairs. Only
// the bad calls are loaded here; the D choice reads the database file itself.
class RemoveListedCallsTest : public DatabaseCommandTest {
 protected:
  RemoveListedCallsTest() {
    dir.Put("ZELK.DBA", "K1ABC 0 8 \r\nDL1AA 1 28 \r\nK1ABC 0 7 \r\nW1AW 0 8 \r\n");
    dir.Put("BADCALLS.DAT", "K1ABD         K1ABC\r\nDL1AB         DL1AA\r\nW1AX          W1AW\r\n");
    LoadBadCalls(vc_notices, p.fs, p.reference.bad_calls);
  }
};

// Case counts here, so k1abc matches nothing. The second line loses its blanks and tab and removes
// both K1ABC entries, which leaves two of the four.
TEST_F(RemoveListedCallsTest, FromTheDatabaseExactLinesWithoutTrailingBlanks) {
  dir.Put("calls.txt", "k1abc\r\nK1ABC  \t\r\nN0NE\r\n");
  vc.Keys("Dcalls.txt\r ");
  RemoveListedCalls(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(LinesStartingWith("There are "),
            std::vector<std::string>{"There are 4 SS database entries."});
  EXPECT_EQ(
      LinesStartingWith("FileString = "),
      (std::vector<std::string>{"FileString = k1abc", "FileString = K1ABC", "FileString = N0NE"}));
  EXPECT_EQ(LinesStartingWith("Will remove "),
            (std::vector<std::string>{"Will remove K1ABC.  It has been changed to REMOVE",
                                      "Will remove K1ABC.  It has been changed to REMOVE"}));
  EXPECT_EQ(dir.Get("ZELK.DBA"), "DL1AA 1 28 \r\nW1AW 0 8 \r\n");
  EXPECT_EQ(DatabaseCount(p.reference.database), 2);  // reloaded
  EXPECT_EQ(LinesStartingWith("There were 2 entries found").size(), 1u);
  EXPECT_EQ(p.last_outcome, "2 entries removed");  // the two lines gone from ZELK.DBA
}

// Here k1abd is raised to upper case and matches, but "DL1AB " keeps its blank and so leaves the
// DL1AB pair in place. The second K1ABD adds nothing to the count of 1.
TEST_F(RemoveListedCallsTest, FromTheBadCallsUpperCasedLinesWithBlanksKept) {
  dir.Put("bad.txt", "k1abd\r\nDL1AB \r\n\r\nK1ABD\r\n");
  vc.Keys("Bbad.txt\r");
  RemoveListedCalls(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);  // no key wait
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), "DL1AB         DL1AA\r\nW1AX          W1AW\r\n");
  EXPECT_EQ(BadCallCount(p.reference.bad_calls), 2u);  // reloaded
  EXPECT_EQ(LinesStartingWith("There were 1 calls"),
            std::vector<std::string>{"There were 1 calls removed from the bad call list."});
  EXPECT_EQ(p.last_outcome, "1 entries removed");
}

// The x is passed over and D then takes the file name; the blank after it answers the key wait.
// None of the three runs removes anything, so the outcome stays empty.
TEST_F(RemoveListedCallsTest, MissingOrUnnamedFilesAndOtherKeys) {
  vc.Keys("xDnofile.txt\r ");
  RemoveListedCalls(p);
  EXPECT_TRUE(Shows(vc, "Unable to find nofile.txt\n"));
  vc.Keys("B\r");  // an empty name ends the command
  RemoveListedCalls(p);
  vc.Keys("\x1b");
  RemoveListedCalls(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("ZELK.DBA"), "K1ABC 0 8 \r\nDL1AA 1 28 \r\nK1ABC 0 7 \r\nW1AW 0 8 \r\n");
  EXPECT_EQ(p.last_outcome, "");
}

// The blank is taken by the key wait, as no file name is asked for when the list is empty.
TEST_F(MaintenanceTest, RemoveFromAnEmptyBadCallList) {
  vc.Keys("B ");
  RemoveListedCalls(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(Shows(vc, "No bad calls yet.\n"));
}

// Lines of the file are kept when the session's database has their call. The complete old file
// replaces the earlier UNSTABLE.OLD, and the temporary file is gone at the end.
TEST_F(MaintenanceTest, UnstableFileKeepsDatabaseCallsOnly) {
  AddEntry("K1ABC", 0, 8);
  AddEntry("DL1AA", 1, 28);
  const std::string old = "K1ABC\r\nN0NE_THIS_LINE_IS_LONGER\r\nDL1AA\r\nW1AW\r\n";
  dir.Put("UNSTABLE.DAT", old);
  dir.Put("UNSTABLE.OLD", "older\r\n");
  AppendUnstableCall(p.reference.unstable_calls, "W1AW");
  vc.Keys("Y ");
  FilterUnstableFile(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("UNSTABLE.DAT"), "K1ABC\r\nDL1AA\r\n");
  EXPECT_EQ(dir.Get("UNSTABLE.OLD"), old);
  EXPECT_FALSE(dir.Has("REMOVE.TMP"));
  // The line of 24 characters is shown cut to its first 20.
  EXPECT_EQ(LinesStartingWith("N0NE"),
            std::vector<std::string>{"N0NE_THIS_LINE_IS_LO was removed."});
  EXPECT_EQ(LinesStartingWith("W1AW"), std::vector<std::string>{"W1AW was removed."});
  EXPECT_TRUE(HoldsUnstableCall(p.reference.unstable_calls, "W1AW"));  // memory unchanged
}

// A stop at any moment of the rewrite leaves UNSTABLE.DAT old or new, never
// missing (its calls would lose their unstable flags for good).
TEST_F(MaintenanceTest, AStopDuringTheUnstableRewriteKeepsTheFile) {
  AddEntry("K1ABC", 0, 8);
  const std::string old = "K1ABC\r\nW1AW\r\n";
  // Each round allows one more file change before the stop, so the points between changes are
  // tried in turn until a round finishes. The limit of 20 turns a command that never finishes into
  // a failure.
  for (int changes = 1;; ++changes) {
    ASSERT_LT(changes, 20);
    // Files anew: a stop may leave UNSTABLE.OLD a link to UNSTABLE.DAT.
    for (const char* name : {"UNSTABLE.DAT", "UNSTABLE.OLD"})
      std::filesystem::remove(dir.path() / name);
    dir.Put("UNSTABLE.DAT", old);
    dir.Put("UNSTABLE.OLD", "older\r\n");
    StoppingFileSystem stopping(dir.path(), changes);
    VirtualConsole console;
    Session run(stopping, console.console());
    // The new session needs the entries, or K1ABC would be filtered out as well.
    run.reference.database = p.reference.database;
    console.Keys("Y ");
    bool finished = false;
    try {
      FilterUnstableFile(run);
      finished = true;
    } catch (const StoppedHere&) {
    }
    ASSERT_TRUE(dir.Has("UNSTABLE.DAT")) << "stopped after change " << changes;
    const std::string now = dir.Get("UNSTABLE.DAT");
    // A half-written file would equal neither text.
    EXPECT_TRUE(now == old || now == "K1ABC\r\n") << "stopped after change " << changes;
    if (finished) {
      EXPECT_EQ(now, "K1ABC\r\n");
      // The backup is checked only after a full run, since a stop may come before it is made.
      EXPECT_EQ(dir.Get("UNSTABLE.OLD"), old);
      break;
    }
  }
}

// The missing file is reported, not created, and the command still waits for a key.
TEST_F(MaintenanceTest, UnstableFileMissing) {
  vc.Keys("Y ");
  FilterUnstableFile(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_TRUE(Shows(vc, "Unable to Open UNSTABLE.DAT\n"));
  EXPECT_FALSE(dir.Has("UNSTABLE.DAT"));
}

TEST_F(MaintenanceTest, NoEndsEachCommandWithoutAKeyWait) {
  // Without an entry, ListCountryMismatches and CheckDatabaseZones would skip their question and
  // take the N as the closing key.
  AddEntry("K1ABC", 0, 8);
  for (void (*command)(Session&) :
       {VerifyLogsInDatabase, FindCallsWithTwoNumbers, ListCountryMismatches, CheckDatabaseZones,
        FilterBadCallsFromDatabase, FilterUnstableFile}) {
    vc.Keys("N");
    command(p);
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
  EXPECT_FALSE(Shows(vc, "Press any key"));
  // No file exists at the start, so its absence shows that FilterBadCallsFromDatabase wrote
  // nothing after the N.
  EXPECT_FALSE(dir.Has("ZELK.DBA"));
}

}  // namespace
}  // namespace zelk
