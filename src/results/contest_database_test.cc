/*
 * Writes a two-station contest with WriteContestDatabase into a test directory, then checks the
 * finished file through plain SQL. The verdict and clock tables are parsed from CSV text, and the
 * verdict tables are passed in the order of their stations. Each check goes through Query, which
 * opens the file read-only, so it sees what was stored on disk and not the writer's state.
 */
#include "results/contest_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/test_directory.h"

namespace zelk {
namespace {

// The answer of a query as text: rows by lines, columns by "|".
std::string Query(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::string text;
  // Runs every statement in `sql`, and their rows all go to the same text, so two counts come back
  // as "2\n5\n". The lambda captures nothing because SQLite takes a plain function pointer; the
  // text reaches it through the void pointer.
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int columns, char** values, char**) {
        std::string& answer = *static_cast<std::string*>(out);
        // SQLite passes a null pointer for an SQL NULL. Printing it as a word keeps it distinct
        // from an empty string.
        for (int i = 0; i < columns; ++i)
          answer += std::string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
        answer += "\n";
        return 0;
      },
      &text, nullptr);
  sqlite3_close(db);
  return text;
}

StationRow Station(const char* call, int32_t final_score, std::optional<long long> claimed) {
  StationRow row;
  row.call = call;
  row.category = "Single Operator Mixed High Power";
  row.final_score = final_score;
  row.claimed_score = claimed;
  row.error_rate = 2.5;
  return row;
}

TEST(ContestDatabaseTest, TablesViewsAndTheOptionalPenaltyPoints) {
  TestDirectory dir;
  const DateTable dates;
  // This table has no penalty_points column, while the next one has it. The bad_call query below
  // shows the difference: NULL for K1AA's row, 3 for DL1BB's.
  const VerdictTable k1aa = ReadVerdictTable(
      "position,call,status,correct,other_call,points\r\n"
      "1,DL1BB,valid,,K1AA,3\r\n2,DL1BC,bad_call,DL1BB,,0\r\n3,JA1CC,not_in_log,,,0\r\n",
      dates);
  const VerdictTable dl1bb = ReadVerdictTable(
      "position,call,status,correct,points,penalty_points\r\n"
      "1,K1AB,bad_call,K1AA,0,3\r\n2,K1AA,valid,,3,0\r\n",
      dates);
  const ClockTable clocks = ReadClockTable(
      "call,matched,median_minutes,spread_minutes,flagged\r\nK1AA,12,-3.5,1,yes\r\n");
  const std::filesystem::path path = dir.path() / "contest.sqlite";
  WriteContestDatabase(path, {Station("K1AA", 100, 150), Station("DL1BB", 90, std::nullopt)},
                       {&k1aa, &dl1bb}, clocks);

  // Three verdict rows from K1AA and two from DL1BB make five.
  EXPECT_EQ(Query(path, "SELECT COUNT(*) FROM stations; SELECT COUNT(*) FROM qsos;"),
            "2\n5\n");
  EXPECT_EQ(Query(path, "SELECT log, position, call, points, penalty_points FROM qsos "
                        "WHERE status = 'bad_call' ORDER BY log"),
            "DL1BB|1|K1AB|0|3\nK1AA|2|DL1BC|0|NULL\n");
  // Integer storage matters for queries: as text, 10 would sort before 9.
  EXPECT_EQ(Query(path, "SELECT typeof(position), typeof(points) FROM qsos LIMIT 1"),
            "integer|integer\n");
  EXPECT_EQ(Query(path, "SELECT call, final_score, error_rate, claimed_score FROM stations"),
            "K1AA|100|2.5|150\nDL1BB|90|2.5|NULL\n");
  EXPECT_EQ(Query(path, "SELECT * FROM busted_calls"), "DL1BB|1|1|K1AA\nK1AA|1|1|DL1BB\n");
  // K1AA claimed 150 and ended with 100, so it lost 50. DL1BB claimed nothing, which gives NULL
  // and not a loss of 0.
  EXPECT_EQ(Query(path, "SELECT call, lost_from_claimed FROM points_lost"),
            "K1AA|50\nDL1BB|NULL\n");
  EXPECT_EQ(Query(path, "SELECT * FROM not_in_logs"), "K1AA|1|0\n");
  EXPECT_EQ(Query(path, "SELECT call, matched, median_minutes, flagged FROM clocks"),
            "K1AA|12|-3.5|yes\n");
  EXPECT_EQ(Query(path, "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
            "clocks_call\nqsos_call\nqsos_log\nstations_call\n");
}

}  // namespace
}  // namespace zelk
