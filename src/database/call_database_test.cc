/*
 * Drives the call table through its public functions, with files in a test directory and notices
 * recorded for comparison. The tests cover loading and saving, refused calls, marked entries, the
 * capacity stop and saves that fail midway. Expected files are spelled out to the line ends, so a
 * change of format shows up here.
 */
#include "database/call_database.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/exit.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/bad_call_list.h"
#include "reference/country_file.h"
#include "reference/recorded_notices_test_fixture.h"
#include "reference/unstable_calls.h"

namespace zelk {
namespace {

// The order of the two countries fixes the numbers expected below: United States is 0 and Germany
// is 1.
CountryTable SmallCountries() {
  RecordedNotices vc;
  CountryTable table;
  ReadCountryFile(vc,
                  SplitLines("United States: 05: 08: NA: 0: 0: 5.0: K:\n    K,W;\n"
                             "Germany: 14: 28: EU: 0: 0: -1.0: DL:\n    DL;\n"),
                  "CTY.DAT", table);
  return table;
}


TEST(CallDatabaseTest, LoadsLinesThroughTheAddRules) {
  TestDirectory dir;
  // Five lines give four entries, as the blank one is skipped. The first shows lower case, prefix
  // and suffix all reduced to K1ABC.
  dir.Put("ZELK.DBA",
          "dl/k1abc/p 0 8 \r\n"
          "  DL1ABC/MM -1 28\r\n"   // /MM goes before the country lookup
          "\r\n"
          "DK0HQ x -1 DARCLONG more words\r\n"
          "W1AW -1 300\r\n");  // a zone is kept as 8 bits keep it
  CountryTable countries = SmallCountries();
  RecordedNotices vc;
  CallDatabase db;
  ASSERT_TRUE(LoadDatabase(vc, dir.fs(), countries, db));
  EXPECT_EQ(vc.Transcript(),
            "Loading in ZELK.DBA file...\nThere were 4 entries found in ZELK.DBA.\n");
  EXPECT_EQ(DatabaseCount(db), 4);
  EXPECT_EQ(GetDatabaseCall(db, 0), "K1ABC");
  EXPECT_EQ(GetDatabaseCall(db, 1), "DL1ABC");
  // The -1 in the file asks for a lookup, and the DL prefix finds the second country.
  EXPECT_EQ(GetDatabaseCountry(db, 1), 1);
  EXPECT_EQ(GetDatabaseCountry(db, 2), 0);  // "x" reads as 0
  // DARCLONG is cut to six characters, and the words after it are ignored because only one word is
  // taken.
  EXPECT_EQ(GetDatabaseExchange(db, 2), "DARCLO");
  EXPECT_EQ(GetDatabaseZone(db, 2), -1);
  // 300 does not fit in 8 bits and wraps to 300 - 256 = 44.
  EXPECT_EQ(GetDatabaseZone(db, 3), 44);
  EXPECT_EQ(GetDatabaseCountry(db, 3), 0);
  // Index 4 is one past the last entry, so the readers give their values for no entry.
  EXPECT_EQ(GetDatabaseZone(db, 4), -1);
  EXPECT_EQ(GetDatabaseCall(db, 4), "");
  EXPECT_EQ(DatabaseLookup(db, "k1abc/p"), 0);
  EXPECT_EQ(DatabaseLookup(db, "K2ABC"), std::nullopt);

  // A second load reads nothing while entries are held.
  dir.Put("ZELK.DBA", "");
  EXPECT_TRUE(LoadDatabase(vc, dir.fs(), countries, db));
  EXPECT_EQ(DatabaseCount(db), 4);

  SaveDatabase(dir.fs(), db, "ZELK.DBA");
  // The blank before a line end is the separator in front of an empty exchange; DK0HQ has an
  // exchange and so no such blank.
  EXPECT_EQ(dir.Get("ZELK.DBA"),
            "K1ABC 0 8 \r\nDL1ABC 1 28 \r\nDK0HQ 0 -1 DARCLO\r\nW1AW 0 44 \r\n");
}

// A call without a root call (a log named g.log, a QSO logged with "AB") is
// never an entry: no empty call is saved, and a lookup of an empty call
// finds nothing. A ZELK.DBA line of such a call is not loaded either.
TEST(CallDatabaseTest, ACallWithoutARootCallIsNotAdded) {
  CountryTable countries = SmallCountries();
  RecordedNotices vc;
  CallDatabase db;
  for (const char* call : {"", "G", "AB", "ab"})
    EXPECT_FALSE(AddDatabaseEntry(vc, countries, db, call, 131, 53, "", 0)) << call;
  EXPECT_TRUE(AddDatabaseEntry(vc, countries, db, "K1ABC/R", -1, 8, "", 0));
  EXPECT_TRUE(AddDatabaseEntry(vc, countries, db, "W1A", -1, 8, "", 0));
  EXPECT_EQ(DatabaseCount(db), 2);
  EXPECT_EQ(DatabaseLookup(db, ""), std::nullopt);
  EXPECT_EQ(DatabaseLookup(db, "G"), std::nullopt);
  TestDirectory dir;
  SaveDatabase(dir.fs(), db, "ZELK.DBA");
  EXPECT_EQ(dir.Get("ZELK.DBA"), "K1ABC 0 8 \r\nW1A 0 8 \r\n");

  // A refused line comes first, to show that it takes up no position: K1ABC is still entry 0.
  dir.Put("ZELK.DBA", "G 131 53\r\nK1ABC 0 8 \r\nAB 0 8\r\n");
  CallDatabase loaded;
  ASSERT_TRUE(LoadDatabase(vc, dir.fs(), countries, loaded));
  EXPECT_EQ(DatabaseCount(loaded), 1);
  EXPECT_EQ(GetDatabaseCall(loaded, 0), "K1ABC");
  // The same recorder served the refused adds above, so this also shows that they wrote no notice.
  EXPECT_EQ(vc.Transcript(),
            "Loading in ZELK.DBA file...\nThere were 1 entries found in ZELK.DBA.\n");
}

TEST(CallDatabaseTest, MarkedEntriesStopMatchingAndAreNotSaved) {
  TestDirectory dir;
  CountryTable countries = SmallCountries();
  RecordedNotices vc;
  CallDatabase db;
  // Every change moves the version on.
  uint64_t version = db.version;
  // Stores the current version and compares the one before it, so each call tests only the changes
  // since the previous call.
  auto changed = [&] { return std::exchange(version, db.version) != db.version; };
  // K1ABC twice gives two entries under one key. An entry added as REMOVE takes position 3 but is
  // not indexed.
  for (const char* call : {"K1ABC", "W1AW", "K1ABC", "REMOVE"}) {
    AddDatabaseEntry(vc, countries, db, call, -1, 8, "", 0);
    EXPECT_TRUE(changed()) << call;
  }
  EXPECT_EQ(DatabaseLookup(db, "REMOVE"), std::nullopt);
  EXPECT_EQ(DatabaseEntriesWithCall(db, "K1ABC"), (std::vector<uint32_t>{0, 2}));
  MarkDatabaseEntryRemoved(db, 0);
  EXPECT_TRUE(changed());
  // With entry 0 marked, the next entry of the same call becomes the first match.
  EXPECT_EQ(DatabaseLookup(db, "K1ABC"), 2);
  DatabaseEntry entry = *GetDatabaseEntry(db, 1);
  entry.call = "K1ABC";
  SetDatabaseEntry(db, 1, entry);
  EXPECT_TRUE(changed());
  // Entry 1 joined this call after entry 2 did, yet is found first: the index keeps positions
  // ascending, not in order of insertion.
  EXPECT_EQ(DatabaseLookup(db, "K1ABC"), 1);
  EXPECT_EQ(DatabaseLookup(db, "W1AW"), std::nullopt);
  // Entries 0 and 3 now hold REMOVE and still count, but only 1 and 2 reach the file.
  EXPECT_EQ(DatabaseCount(db), 4);
  SaveDatabase(dir.fs(), db, "ZELK.DBA");
  EXPECT_EQ(dir.Get("ZELK.DBA"), "K1ABC 0 8 \r\nK1ABC 0 8 \r\n");
  ClearDatabase(db);
  EXPECT_TRUE(changed());
  EXPECT_EQ(DatabaseCount(db), 0);
  EXPECT_EQ(DatabaseLookup(db, "K1ABC"), std::nullopt);
}

// The key wait after the missing-file line is the caller's (start-up tests).
TEST(CallDatabaseTest, MissingFileGivesFalseWithoutAKeyAndAFullDatabaseStops) {
  TestDirectory dir;
  CountryTable countries;
  RecordedNotices missing;
  missing.Keys("x");
  CallDatabase db;
  EXPECT_FALSE(LoadDatabase(missing, dir.fs(), countries, db));
  EXPECT_EQ(missing.KeysLeft(), 1u);
  // 26 characters are the 25 of the message and its line end.
  EXPECT_EQ(missing.Transcript().substr(0, 26), "Unable to open ZELK.DBA!!\n");

  std::string lines;
  // The bound is inclusive, which makes one line more than the capacity.
  for (size_t i = 0; i <= CallDatabase::kCapacity; ++i)
    lines += "K" + std::to_string(i) + "AB 0 8\n";
  dir.Put("ZELK.DBA", lines);
  RecordedNotices full;
  try {
    // The failed load left the database empty, so this call does read the file.
    LoadDatabase(full, dir.fs(), countries, db);
    FAIL() << "the entry beyond the capacity did not stop the program";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitStopped);
  }
  EXPECT_NE(full.Transcript().find(
                "Unable to add new entry to database - out of room\n"),
            std::string::npos);
}

TEST(CallDatabaseTest, InterruptedSavesLeaveTheOldFilesWhole) {
  TestDirectory dir;
  const std::string old_database = "W1AW 0 8 \r\n";
  const std::string old_bad_calls = "K1ABD         K1ABC\r\n";
  const std::string old_unstable = "W1AW\r\n";
  dir.Put("ZELK.DBA", old_database);
  dir.Put("BADCALLS.DAT", old_bad_calls);
  dir.Put("UNSTABLE.DAT", old_unstable);
  FailingFileSystem failing(dir.path());
  failing.allowed = 10;
  CountryTable countries;
  RecordedNotices vc;
  CallDatabase db;
  BadCallList bad_calls;
  UnstableCallList unstable;
  for (int i = 0; i < 100; ++i) {
    const std::string call = "K" + std::to_string(i) + "XYZ";
    // Country 0 is given outright, so the empty country table is never consulted.
    AddDatabaseEntry(vc, countries, db, call, 0, 8, "", 0);
    AddBadCallPair(bad_calls, call, "W1AW");
    AppendUnstableCall(unstable, call);
  }
  EXPECT_THROW(SaveDatabase(failing, db, "ZELK.DBA"), IoFailure);
  EXPECT_THROW(SaveBadCalls(failing, bad_calls), IoFailure);
  EXPECT_THROW(SaveUnstableCalls(failing, unstable), IoFailure);
  EXPECT_EQ(dir.Get("ZELK.DBA"), old_database);
  EXPECT_EQ(dir.Get("BADCALLS.DAT"), old_bad_calls);
  EXPECT_EQ(dir.Get("UNSTABLE.DAT"), old_unstable);
  // The exact listing shows that a failed save leaves no extra file behind either.
  EXPECT_EQ(failing.List("", "*"),
            (std::vector<std::string>{"BADCALLS.DAT", "UNSTABLE.DAT", "ZELK.DBA"}));
}

}  // namespace
}  // namespace zelk
