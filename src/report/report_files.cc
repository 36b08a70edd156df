/*
 * Lists the report directory and pairs each file name with its call, which also decides whether
 * the file passes the team filter.
 */
#include "report/report_files.h"

#include "logs/qso_lists.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {

std::vector<ReportFile> ListReportFiles(const FileSystem& fs, bool zelk_only) {
  std::vector<ReportFile> files;
  for (const std::string& name : fs.List(kReportDirectory, kReportPattern)) {
    const std::string call = CallOfFileName(name);
    if (zelk_only && !IsZELKStation(call)) continue;
    files.push_back({name, call});
  }
  return files;
}

// Uses the stored name, not the upper-cased call.
std::string ReportPath(const ReportFile& file) {
  return std::string(kReportDirectory) + "\\" + file.name;
}

}  // namespace zelk
