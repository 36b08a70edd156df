#include "results/contest_stations.h"

#include <optional>

#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "report/report_files.h"
#include "results/parallel_for.h"

namespace zelk {
namespace {

std::string ReportName(std::string_view call) {
  return std::string(kReportDirectory) + "/" + std::string(call) + ".RPT";
}

}  // namespace

std::vector<std::string> ReadReportLines(const FileSystem& fs, std::string_view call) {
  std::string bytes;
  if (!fs.ReadFile(ReportName(call), bytes)) throw IoFailure{ReportName(call), "cannot read file"};
  return SplitLines(bytes);
}

std::vector<StationRow> ReadContestStations(const FileSystem& fs, const CountryTable& countries,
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
  std::vector<StationRow> rows(sources.size());
  ParallelFor(sources.size(), threads, [&](size_t i) {
    const Source& source = sources[i];
    std::string report, log;
    if (!fs.ReadFileAt(*source.report, report))
      throw IoFailure{source.report->path.string(), "cannot read file"};
    if (source.log && !fs.ReadFileAt(*source.log, log))
      throw IoFailure{source.log->path.string(), "cannot read file"};
    rows[i] = MakeStationRow(source.call, SplitLines(report), log, countries);
  });
  return rows;
}

}  // namespace zelk
