#include "results/results_run.h"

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
  std::fprintf(progress, "zelkresults: %zu reports read\n", rows.size());
  RankStations(rows);

  // The verdict tables need DATEFILE only to place the other station's QSO.
  DateTable dates;
  if (fs.Exists(kDateFile)) LoadDateFile(notices, fs, dates);
  const bool with_verdicts = fs.DirectoryExists(kVerdictDirectory);
  std::vector<std::string> calls;
  for (const StationRow& row : rows) calls.push_back(row.call);
  std::vector<VerdictTable> tables;
  ClockTable clocks;
  if (with_verdicts) {
    tables = ReadVerdictTables(fs, calls, dates, options.threads);
    std::string bytes;
    if (fs.ReadFile(kClockFile, bytes)) clocks = ReadClockTable(bytes);
    size_t qsos = 0;
    for (const VerdictTable& table : tables) qsos += table.rows.size();
    std::fprintf(progress, "zelkresults: %zu verdict rows read\n", qsos);
  } else {
    tables.resize(rows.size());
    std::fprintf(progress, "zelkresults: no verdicts/: the database and pages have no QSO rows\n");
  }
  std::vector<const VerdictTable*> table_of_row;
  for (const VerdictTable& table : tables) table_of_row.push_back(&table);

  StagedDirectory out(options.out);
  out.Write("results.csv", ResultsCsv(rows));
  out.Write("results.json", ResultsJson(rows));
  WriteContestDatabase(out.path() / "contest.sqlite", rows, table_of_row, clocks);
  std::fprintf(progress, "zelkresults: contest.sqlite written\n");
  std::string title;
  if (std::string bytes; fs.ReadFile(kTitleFile, bytes)) {
    const std::vector<std::string> lines = SplitLines(bytes);
    if (!lines.empty()) title = lines[0];
  }
  WriteSite(fs, out, templates, {title, rows, tables, clocks, stations.reports, with_verdicts},
            options.threads);
  std::fprintf(progress, "zelkresults: index.html and %zu station pages written\n", rows.size());
  out.Commit();
  std::fprintf(progress, "zelkresults: results written to %s\n", options.out.string().c_str());
  return 0;
}

}  // namespace zelk
