/*
 * Writes the contest's results into an SQLite file: a table of stations, one of QSO verdicts, one
 * of clock figures, and indexes and views over them. Writer owns the connection and turns a failed
 * open, prepare or step into an IoFailure. The table functions create their table, prepare one
 * insert and run it once per row. WriteContestDatabase calls them inside a single transaction,
 * with the indexes and views made after the rows.
 */
#include "results/contest_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/exit.h"
#include "results/result_columns.h"

namespace zelk {
namespace {

// The views of the committee's usual questions.
constexpr const char* kViews = R"sql(
CREATE VIEW busted_calls AS
  SELECT correct AS call, COUNT(*) AS times_busted, COUNT(DISTINCT log) AS logs,
         group_concat(DISTINCT log) AS busted_by
  FROM qsos WHERE status = 'bad_call' AND correct IS NOT NULL
  GROUP BY correct ORDER BY times_busted DESC, call;
CREATE VIEW busts AS
  SELECT correct AS call, call AS logged_as, log, band, mode, date, time
  FROM qsos WHERE status = 'bad_call' AND correct IS NOT NULL
  ORDER BY correct, log, position;
CREATE VIEW points_lost AS
  SELECT call, category, claimed_score, raw_score, final_score,
         claimed_score - final_score AS lost_from_claimed,
         raw_score - final_score AS lost_from_raw
  FROM stations
  ORDER BY coalesce(claimed_score - final_score, raw_score - final_score) DESC, call;
CREATE VIEW not_in_logs AS
  SELECT log AS call, COUNT(*) AS not_in_log,
         SUM(other_call IS NOT NULL) AS found_elsewhere
  FROM qsos WHERE status = 'not_in_log'
  GROUP BY log ORDER BY not_in_log DESC, call;
)sql";

// Every verdict column with its type; empty fields are NULL.
constexpr const char* kQsoColumnTypes[kVerdictFields] = {
    "INTEGER", "TEXT", "TEXT", "INTEGER", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT",
    "TEXT",    "TEXT", "INTEGER", "TEXT", "TEXT", "INTEGER", "INTEGER", "INTEGER"};

// Closing needs every statement finalized before it. The statements are locals of the table
// functions, so they are gone before the Writer that holds the connection.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

class Writer {
 public:
  explicit Writer(const std::filesystem::path& path) : path_(path.string()) {
    // SQLite's count of its memory takes a lock at every allocation: not
    // wanted (refused, harmlessly, once SQLite is in use).
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3* db = nullptr;
    // One connection on one thread: no locks of its own either.
    const int opened = sqlite3_open_v2(
        path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
        nullptr);
    // Takes the handle before the result is checked: SQLite can hand one back from a failed open,
    // which then still has to be closed and holds the error message. It is null only when there
    // was no memory for it.
    db_.reset(db);
    if (opened != SQLITE_OK) Fail("cannot create database");
  }
  // Runs any number of statements separated by semicolons, which the settings, indexes and views
  // rely on.
  void Run(const std::string& sql) {
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      Fail("cannot write database");
  }
  Statement Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      Fail("cannot write database");
    return Statement(statement);
  }
  void Step(sqlite3_stmt* statement) {
    // An insert gives no rows, so any result but "done" is a failure.
    if (sqlite3_step(statement) != SQLITE_DONE) Fail("cannot write database");
    sqlite3_reset(statement);
    // Sets every place back to NULL. A value that the next row does not bind is then NULL and not
    // left over from this row.
    sqlite3_clear_bindings(statement);
  }
  [[noreturn]] void Fail(const char* what) {
    // The message belongs to the latest call on the connection, so Fail has to follow the failed
    // call directly.
    throw IoFailure{path_, what, db_ ? sqlite3_errmsg(db_.get()) : "out of memory"};
  }

 private:
  std::string path_;
  Database db_;
};

// A name in double quotes, as SQL takes any text as a name.
std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  // A quote inside the name is doubled: a"b becomes "a""b".
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// "(?, ?, ?)" for `count` values.
std::string Places(size_t count) {
  std::string places = "(";
  for (size_t i = 0; i < count; ++i) places += i == 0 ? "?" : ", ?";
  return places + ")";
}

// The text stays where it is until the row is inserted: SQLite need not
// copy it.
void BindText(sqlite3_stmt* statement, int place, std::string_view text) {
  if (text.empty())
    sqlite3_bind_null(statement, place);
  else
    sqlite3_bind_text(statement, place, text.data(), int(text.size()), SQLITE_STATIC);
}

// A whole number as one, without SQLite's reading of the text; anything
// else as its text.
void BindNumber(sqlite3_stmt* statement, int place, std::string_view text) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: "12" is bound as 12, while "12x" stops early and stays text,
  // as does a number too large for 64 bits. Empty text ends up as NULL through BindText.
  if (!text.empty() && error == std::errc() && end == text.data() + text.size())
    sqlite3_bind_int64(statement, place, number);
  else
    BindText(statement, place, text);
}

void WriteStations(Writer& w, const std::vector<StationRow>& rows) {
  std::string create = "CREATE TABLE stations (";
  // This one list gives both the columns of the table and the values of the rows, so the two
  // cannot get out of step.
  const std::vector<ResultColumn>& columns = ResultColumns();
  for (size_t i = 0; i < columns.size(); ++i) {
    const char* type = columns[i].kind == Cell::Kind::kText      ? "TEXT"
                       : columns[i].kind == Cell::Kind::kInteger ? "INTEGER"
                                                                 : "REAL";
    create += (i ? ", " : "") + Quoted(columns[i].name) + " " + type;
  }
  w.Run(create + ")");
  Statement insert = w.Prepare("INSERT INTO stations VALUES " + Places(columns.size()));
  for (const StationRow& row : rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const Cell cell = columns[i].cell(row);
      // SQLite counts places from 1.
      const int place = int(i + 1);
      switch (cell.kind) {
        case Cell::Kind::kEmpty: sqlite3_bind_null(insert.get(), place); break;
        case Cell::Kind::kInteger: sqlite3_bind_int64(insert.get(), place, cell.integer); break;
        case Cell::Kind::kReal:
          // The number is read back from its printed form, so the database holds the figure as
          // RealText writes it and not the digits beyond.
          sqlite3_bind_double(insert.get(), place, std::stod(RealText(cell.real)));
          break;
        case Cell::Kind::kText:
          // The cell ends with this turn of the loop, before the row is inserted, so SQLite has to
          // make its own copy of the text.
          sqlite3_bind_text(insert.get(), place, cell.text.data(), int(cell.text.size()),
                            SQLITE_TRANSIENT);
          break;
      }
    }
    w.Step(insert.get());
  }
}

// Table t holds the QSOs of station t, so the tables have to come in the order of the rows, with
// no more of them than rows.
void WriteQsos(Writer& w, const std::vector<StationRow>& rows,
               const std::vector<const VerdictTable*>& tables) {
  std::string create = "CREATE TABLE qsos (log TEXT";
  for (int f = 0; f < kVerdictFields; ++f)
    create += ", " + Quoted(VerdictFieldNames()[f]) + " " + kQsoColumnTypes[f];
  w.Run(create + ")");
  Statement insert = w.Prepare("INSERT INTO qsos VALUES " + Places(1 + kVerdictFields));
  std::vector<std::string> scratch;
  // Filled anew for each QSO. The texts are bound without a copy, so a row has to be stepped
  // before the next one is read.
  VerdictRow fields;
  for (size_t t = 0; t < tables.size(); ++t) {
    const VerdictTable& table = *tables[t];
    for (size_t r = 0; r < table.rows.size(); ++r) {
      ReadVerdictRow(table, r, scratch, fields);
      BindText(insert.get(), 1, rows[t].call);
      for (int f = 0; f < kVerdictFields; ++f) {
        // The string_view makes this compare the text; two plain pointers would be compared as
        // addresses. Place 1 is the log's call, so field 0 goes to place 2.
        if (kQsoColumnTypes[f] == std::string_view("INTEGER"))
          BindNumber(insert.get(), f + 2, fields[f]);
        else
          BindText(insert.get(), f + 2, fields[f]);
      }
      w.Step(insert.get());
    }
  }
}

void WriteClocks(Writer& w, const ClockTable& clocks) {
  // Without clock figures the table is still made, empty, so that queries naming it work.
  if (clocks.header.empty()) {
    w.Run("CREATE TABLE clocks (call TEXT, matched INTEGER, median_minutes NUMERIC, "
          "spread_minutes NUMERIC, flagged TEXT)");
    return;
  }
  // The file's own columns; numbers are kept as numbers, words as text.
  std::string create = "CREATE TABLE clocks (";
  for (size_t i = 0; i < clocks.header.size(); ++i)
    create += (i ? ", " : "") + Quoted(clocks.header[i]) + " NUMERIC";
  w.Run(create + ")");
  Statement insert = w.Prepare("INSERT INTO clocks VALUES " + Places(clocks.header.size()));
  for (const std::vector<std::string>& row : clocks.rows) {
    // A row shorter than the header leaves its last columns NULL.
    for (size_t i = 0; i < row.size(); ++i) BindText(insert.get(), int(i + 1), row[i]);
    w.Step(insert.get());
  }
}

}  // namespace

// Expects a path without these tables, as creating them a second time fails. With the journal off
// there is no rolling back, so after an IoFailure the file is not usable and has to be discarded.
void WriteContestDatabase(const std::filesystem::path& path, const std::vector<StationRow>& rows,
                          const std::vector<const VerdictTable*>& tables,
                          const ClockTable& clocks) {
  Writer w(path);
  // A new file that only becomes the results once whole: no journal needed;
  // big pages and the sorter's threads make the indexes sooner.
  w.Run("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA locking_mode = EXCLUSIVE;"
        "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -65536; PRAGMA page_size = 32768; PRAGMA threads = 2; BEGIN");
  // The settings had to come first: the page size only takes effect before the first table is
  // written, and synchronous cannot be changed inside a transaction. All that follows up to COMMIT
  // is one transaction, which spares a commit per row.
  WriteStations(w, rows);
  WriteQsos(w, rows, tables);
  WriteClocks(w, clocks);
  // Made after the rows, so each index is built in one go instead of being updated at every
  // insert.
  w.Run("CREATE INDEX stations_call ON stations (call);"
        "CREATE INDEX qsos_log ON qsos (log);"
        "CREATE INDEX qsos_call ON qsos (call);");
  // The columns come from the clock file's header, and an index on a column that is not there
  // would fail the whole write. The table made for an empty header does have "call".
  if (clocks.header.empty() ||
      std::find(clocks.header.begin(), clocks.header.end(), "call") != clocks.header.end())
    w.Run("CREATE INDEX clocks_call ON clocks (call)");
  // SQLite does not check a view's columns when it is created, so a renamed result or verdict
  // column shows up only when the view is queried. In points_lost, a station without a claimed
  // score is ranked by raw minus final score instead.
  w.Run(kViews);
  w.Run("COMMIT");
}

}  // namespace zelk
