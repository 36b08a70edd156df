#include "results/results_run.h"

#include "platform/file_system.h"
#include "platform/working_files.h"
#include "reference/country_file.h"
#include "reference/country_file_search.h"
#include "results/contest_stations.h"
#include "results/output_directory.h"
#include "results/quiet_notices.h"
#include "results/ranking.h"
#include "results/results_files.h"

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
  QuietNotices notices;
  CountryTable countries;
  LoadCountryTable(notices, CountryFilePlaces(options.work_directory), countries);

  std::vector<StationRow> rows = ReadContestStations(fs, countries, options.threads);
  std::fprintf(progress, "zelkresults: %zu reports read\n", rows.size());
  RankStations(rows);

  StagedDirectory out(options.out);
  out.Write("results.csv", ResultsCsv(rows));
  out.Write("results.json", ResultsJson(rows));
  out.Commit();
  std::fprintf(progress, "zelkresults: results written to %s\n", options.out.string().c_str());
  return 0;
}

}  // namespace zelk
