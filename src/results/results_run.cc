/*
 * Carries one run from the checked reports to the finished results directory. Stations are read
 * and ranked first, then the verdict and clock tables are loaded, and all output goes into a
 * staged directory that is committed as the last step. The row order is settled by the ranking,
 * and the verdict tables are kept parallel to it. The database and the pages are made at the same
 * time from that shared data, which must not change while they run.
 */
#include "results/results_run.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "logs/date_table.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_file.h"
#include "reference/country_file_search.h"
#include "results/contest_database.h"
#include "results/contest_stations.h"
#include "results/output_directory.h"
#include "results/quiet_notices.h"
#include "results/ranking.h"
#include "results/results_files.h"
#include "results/site.h"
#include "results/site_templates.h"
#include "results/verdict_tables.h"

namespace zelk {
namespace {

// A progress line, out at once.
void Tell(std::FILE* progress, const std::string& line) {
  std::fprintf(progress, "zelkresults: %s\n", line.c_str());
  std::fflush(progress);
}

}  // namespace

int RunResults(const ResultsOptions& options, std::FILE* progress, std::FILE* errors) {
  FileSystem fs(options.work_directory);
  if (fs.List(kReportDirectory, kReportPattern).empty()) {
    std::fprintf(errors,
                 "zelkresults: no Log Check Reports in %s/rpt: run zelkcheck's command A "
                 "(after K, G and D) first\n",
                 options.work_directory.string().c_str());
    return 1;
  }
  // The committee's templates are checked before anything is read.
  const SiteTemplates templates =
      options.templates ? ReadTemplates(*options.templates) : ShippedTemplates();
  QuietNotices notices;
  CountryTable countries;
  LoadCountryTable(notices, CountryFilePlaces(options.work_directory), countries);

  ContestStations stations = ReadContestStations(fs, countries, options.threads);
  std::vector<StationRow>& rows = stations.rows;
  Tell(progress, std::to_string(rows.size()) + " reports read");
  RankStations(rows);

  // The verdict tables need DATEFILE only to place the other station's QSO.
  DateTable dates;
  if (fs.Exists(kDateFile)) LoadDateFile(notices, fs, dates);
  const bool with_verdicts = fs.DirectoryExists(kVerdictDirectory);
  std::vector<std::string> calls;
  // The calls are collected after the ranking, because the tables are matched to the rows by
  // position: tables[i] has to belong to rows[i].
  for (const StationRow& row : rows) calls.push_back(row.call);
  std::vector<VerdictTable> tables;
  ClockTable clocks;
  if (with_verdicts) {
    tables = ReadVerdictTables(fs, calls, dates, options.threads);
    std::string bytes;
    if (fs.ReadFile(kClockFile, bytes)) clocks = ReadClockTable(bytes);
    size_t qsos = 0;
    for (const VerdictTable& table : tables) qsos += table.rows.size();
    Tell(progress, std::to_string(qsos) + " verdict rows read");
  } else {
    // Without verdicts each row still gets an empty table, so that indexing the tables by row
    // stays valid.
    tables.resize(rows.size());
    Tell(progress, "no verdicts/: the database and the pages have no QSO rows");
  }
  std::vector<const VerdictTable*> table_of_row;
  // These pointers refer to elements of tables, which must not grow or be reassigned from here on.
  for (const VerdictTable& table : tables) table_of_row.push_back(&table);

  StagedDirectory out(options.out);
  out.Write("results.csv", ResultsCsv(rows));
  out.Write("results.json", ResultsJson(rows));
  std::string title;
  if (std::string bytes; fs.ReadFile(kTitleFile, bytes)) {
    const std::vector<std::string> lines = SplitLines(bytes);
    if (!lines.empty()) title = lines[0];
  }
  // The database on a thread of its own while the other threads make the
  // pages: they share nothing but what both only read.
  std::exception_ptr database_failure;
  // An exception that leaves a thread's function ends the whole program, so it is kept in
  // database_failure and thrown again on the calling thread after the join.
  std::thread database([&] {
    try {
      WriteContestDatabase(out.path() / "contest.sqlite", rows, table_of_row, clocks);
    } catch (...) {
      database_failure = std::current_exception();
    }
  });
  try {
    // One thread is left for the database: with 8 threads the pages get 7, and with 1 they still
    // get 1.
    WriteSite(fs, out, templates, {title, rows, tables, clocks, stations.reports, with_verdicts},
              std::max(1, options.threads - 1));
  } catch (...) {
    // Destroying a thread that has not been joined terminates the program, so the join has to come
    // before the exception travels on. If both jobs fail, the page failure is the one reported.
    database.join();
    throw;
  }
  database.join();
  if (database_failure) std::rethrow_exception(database_failure);
  Tell(progress,
       "contest.sqlite, index.html and " + std::to_string(rows.size()) + " station pages written");
  out.Commit();
  Tell(progress, "results written to " + options.out.string());
  return 0;
}

}  // namespace zelk
