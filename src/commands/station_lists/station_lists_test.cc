/*
 * Feeds the two list commands scripted keys and small logs, then compares the written files byte
 * for byte. The fixture fills a database of four entries, PutLog lays down the logs, and Run
 * drives a command and checks that it used up its keys exactly. Expected lines hold call, country,
 * zone, exchange and hits, so an empty exchange leaves two blanks. Database calls come in the
 * order of AddEntry with new calls behind them, unless a row was reused. The work table is also
 * tested by itself for the case that it is full.
 */
#include "commands/database/database_test_fixture.h"
#include "commands/database/hits_work_table.h"
#include "commands/station_lists/station_list_commands.h"
#include "platform/exit.h"

namespace zelk {
namespace {

class StationListsTest : public DatabaseCommandTest {
 protected:
  StationListsTest() {
    AddEntry("K1ABC", 0, 8);
    AddEntry("DL1AA", 1, 28);
    AddEntry("S50A", 2, -1, "ZRS");
    AddEntry("JA1XX", 3, 25);  // worked by no log
  }
  static std::vector<QSORecord> Worked(std::initializer_list<const char*> calls) {
    std::vector<QSORecord> log;
    for (const char* call : calls) log.push_back(Qso(call, 8));
    return log;
  }
  void Run(void (*command)(Session&), const std::string& keys) {
    vc.Keys(keys);
    command(p);
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
  // D with the counting key, all logs, the limits and the file name.
  void Uniques(char counting, int upper, int lower, const std::string& team = "N") {
    // Y agrees to proceed and the final blank answers the key wait after saving. Uniques('O', 10,
    // 0) sends YON10, then 0, then UNIQ.TXT, each ended by a return.
    Run(MakeListOfUniques, std::string("Y") + counting + team + std::to_string(upper) + "\r" +
                               std::to_string(lower) + "\rUNIQ.TXT\r ");
  }
};

TEST_F(StationListsTest, UniquesCountLogsOrQSOs) {
  PutLog("W1AW", Worked({"DL1AA", "DL1AA", "K1ABC", "DL1AA/P", "N2XX"}));
  PutLog("N1CC", Worked({"DL/DL1AA", "S50A/P", "JA1ABC"}));
  Uniques('O', 10, 0);
  // DL1AA was worked by both logs, in three spellings, so once per log gives 2. Log N1CC is read
  // before W1AW, which puts JA1ABC ahead of N2XX. JA1XX is listed with 0 hits because the lower
  // limit is 0.
  EXPECT_EQ(dir.Get("UNIQ.TXT"),
            "K1ABC 0 8  1\r\nDL1AA 1 28  2\r\nS50A 2 -1 ZRS 1\r\nJA1XX 3 25  0\r\n"
            "JA1ABC 3 -1  1\r\nN2XX 0 -1  1\r\n");
  // Now each QSO counts: DL1AA has three in W1AW and one in N1CC, 4 in all.
  Uniques('M', 10, 0);
  EXPECT_EQ(dir.Get("UNIQ.TXT"),
            "K1ABC 0 8  1\r\nDL1AA 1 28  4\r\nS50A 2 -1 ZRS 1\r\nJA1XX 3 25  0\r\n"
            "JA1ABC 3 -1  1\r\nN2XX 0 -1  1\r\n");
  EXPECT_TRUE(vc.Transcript().find(
                  "Preparing the database for this operation...\n"
                  "Database initialized for this operation.\n"
                  "Now looking through each log to update the totals...\n"
                  "Processing log for N1CC\nProcessing log for W1AW\n"
                  "There were 2 logs processed.\nSaving results to UNIQ.TXT...\n"
                  "Results saved to UNIQ.TXT\n") != std::string::npos)
      << vc.Transcript();
  // The call database is the same as before: its entries have no hits.
  for (const DatabaseEntry& entry : p.reference.database.entries) EXPECT_EQ(entry.hits, 0) << entry.call;
  EXPECT_EQ(p.reference.database.entries.size(), 4u);
  EXPECT_FALSE(dir.Has("ZELK.DBA"));
}

TEST_F(StationListsTest, JustTheUniques) {
  PutLog("W1AW", Worked({"K1ABC", "DL1AA", "N2XX"}));
  PutLog("N1CC", Worked({"DL1AA", "W9ZZ", "W9ZZ"}));
  // W9ZZ passes the limit within one log because M counts both QSOs; DL1AA passes it over two
  // logs.
  Uniques('M', 1, 1);
  EXPECT_EQ(dir.Get("UNIQ.TXT"), "K1ABC 0 8  1\r\nN2XX 0 -1  1\r\n");
}

// A row over the upper limit is given to the next new call; the call that
// had it stays over the limit, also when it is worked again later.
TEST_F(StationListsTest, FreeRowsGoToNewCalls) {
  PutLog("A1AA", Worked({"K1ABC"}));
  PutLog("B1BB", Worked({"K1ABC", "DL1AA"}));
  PutLog("C1CC", Worked({"DL9ZZ"}));  // takes the row of K1ABC
  PutLog("D1DD", Worked({"K1ABC"}));  // worked by a third log: no unique
  Uniques('O', 1, 1);
  // DL9ZZ stands first because it sits in the first row, which was K1ABC's.
  EXPECT_EQ(dir.Get("UNIQ.TXT"), "DL9ZZ 1 -1  1\r\nDL1AA 1 28  1\r\n");
}

TEST_F(StationListsTest, UniquesOfTheTeamStationsLogsOnly) {
  PutLog("PT5A", Worked({"K1ABC"}));
  // A file name in small letters still counts as a team station.
  PutLog("pw5b", Worked({"N2XX"}));
  PutLog("K1AA", Worked({"DL1AA", "W9ZZ"}));
  Uniques('O', 1, 1, "Y");
  EXPECT_EQ(dir.Get("UNIQ.TXT"), "K1ABC 0 8  1\r\nN2XX 0 -1  1\r\n");
  EXPECT_EQ(LinesStartingWith("There were 2"),
            std::vector<std::string>{"There were 2 logs processed."});
  EXPECT_TRUE(LinesStartingWith("Processing log for K1AA").empty());
}

TEST_F(StationListsTest, ListsWithoutADatabaseOrAFileName) {
  PutLog("W1AW", Worked({"K1ABC"}));
  Run(MakeListOfUniques, "YON1\r1\r\r");  // no file name: nothing done
  Run(MakeListOfChampions, "YO1\r\r");
  p.reference.database = CallDatabase{};
  // One key each: without entries the commands stop at the notice, before any question.
  Run(MakeListOfUniques, " ");
  Run(MakeListOfChampions, " ");
  EXPECT_EQ(LinesStartingWith("However").size(), 2u);
  EXPECT_TRUE(LinesStartingWith("Processing").empty());
  EXPECT_FALSE(dir.Has("UNIQ.TXT"));
}

TEST(HitsWorkTable, FullTableTakesNoNewCall) {
  CallDatabase db;
  CountryTable countries;
  HitsWorkTable table = MakeHitsWorkTable(db, 5);
  ASSERT_TRUE(CountWorkedCall(table, "K1ABC", 1, HitsCounting::kEveryQSO, countries));
  // Filling up with blank rows leaves no room: K1ABC is still found in row 0 and counted, while
  // N2XX is refused.
  table.rows.resize(HitsWorkTable::kCapacity);
  EXPECT_TRUE(CountWorkedCall(table, "K1ABC", 1, HitsCounting::kEveryQSO, countries));
  EXPECT_FALSE(CountWorkedCall(table, "N2XX", 1, HitsCounting::kEveryQSO, countries));
  EXPECT_EQ(table.rows[0].hits, 2);
}

TEST_F(StationListsTest, ChampionsOfTheTeamStationsLogs) {
  for (const char* team : {"PT5A", "PT5B", "PW5C", "PW5D", "PT5E"})
    PutLog(team, Worked({"DL1AA", "N2XX"}));
  PutLog("PT5F", Worked({"K1ABC", "K1ABC/P", "K1ABC", "S50A"}));
  PutLog("K1AA", Worked({"S50A", "S50A", "S50A"}));  // not a team station
  Run(MakeListOfChampions, "YO1\rCHAMPS.TXT\r ");
  // N2XX is in five team logs but not in the database, so it is not listed.
  EXPECT_EQ(dir.Get("CHAMPS.TXT"), "K1ABC 0 8  1\r\nDL1AA 1 28  5\r\nS50A 2 -1 ZRS 1\r\n");
  EXPECT_EQ(LinesStartingWith("There were 6"),
            std::vector<std::string>{"There were 6 logs processed."});
  Run(MakeListOfChampions, "YM3\rCHAMPS.TXT\r ");
  // The totals started again at 0, otherwise K1ABC would show 4 and DL1AA 10. S50A, with 1 hit, is
  // under the minimum of 3.
  EXPECT_EQ(dir.Get("CHAMPS.TXT"), "K1ABC 0 8  3\r\nDL1AA 1 28  5\r\n");
}

}  // namespace
}  // namespace zelk
