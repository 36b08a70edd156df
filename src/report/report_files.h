// The Log Check Reports of rpt\*.rpt, as every command that reads them back
// walks them: in directory order, each with the call its name gives.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zelk {

struct ReportFile {
  std::string name;  // as stored, e.g. "K1ABC.RPT"
  std::string call;  // the name before its first ".", upper-cased, cut to 12
};

// The report files, only those of team stations when `zelk_only`.
std::vector<ReportFile> ListReportFiles(const FileSystem& fs, bool zelk_only);

// The name the file system opens the report by: "rpt\" + its name.
std::string ReportPath(const ReportFile& file);

}  // namespace zelk
