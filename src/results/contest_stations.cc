/*
 * Builds one row per listed report in two stages. The calling thread first looks up the status of
 * each report and its log; ParallelFor then reads and parses them by those statuses. Rows keep the
 * order of the listing however the threads are scheduled.
 */
#include "results/contest_stations.h"

#include <optional>

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "report/report_files.h"
#include "results/parallel_for.h"

namespace zelk {
std::vector<std::string> ReadReportLines(const FileSystem& fs, const FileStatus& report) {
  std::string bytes;
  if (!fs.ReadFileAt(report, bytes)) throw IoFailure{report.path.string(), "cannot read file"};
  return SplitLines(bytes);
}

ContestStations ReadContestStations(const FileSystem& fs, const CountryTable& countries,
                                            int threads) {
  const std::vector<ReportFile> files = ListReportFiles(fs, false);
  // Found on this thread; the reading, on every thread, needs no look at
  // the directories.
  struct Source {
    std::string call;
    std::optional<FileStatus> report, log;
  };
  std::vector<Source> sources;
  for (const ReportFile& file : files) {
    Source source{file.call, fs.Status(ReportPath(file)),
                  fs.Status(std::string(kCabrilloLogDirectory) + "/" + file.call + ".log")};
    if (!source.report) throw IoFailure{ReportPath(file), "cannot read file"};
    sources.push_back(std::move(source));
  }
  ContestStations stations;
  // Sized before the threads start, so that each one assigns only its own element: no lock is
  // needed and nothing reallocates.
  stations.rows.resize(sources.size());
  ParallelFor(sources.size(), threads, [&](size_t i) {
    const Source& source = sources[i];
    std::string log;
    // A station without a log still gets a row, made with an empty log text. A log that was found
    // but cannot be read ends the whole run.
    if (source.log && !fs.ReadFileAt(*source.log, log))
      throw IoFailure{source.log->path.string(), "cannot read file"};
    stations.rows[i] =
        MakeStationRow(source.call, ReadReportLines(fs, *source.report), log, countries);
  });
  // Only after ParallelFor has returned may the statuses be moved out, since its threads read them
  // from `sources`.
  for (Source& source : sources) stations.reports.emplace(source.call, std::move(*source.report));
  return stations;
}

}  // namespace zelk
