/*
 * Gives each listed log file one kind in a single pass over the directory; the station list then
 * filters on that kind and the skip line puts it into words.
 */
#include "logs/cabrillo_log_files.h"

#include "platform/working_files.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

std::vector<LogFile> ListLogFiles(const FileSystem& fs) {
  std::vector<LogFile> files;
  // Directory order puts the spellings of one name side by side.
  std::string last_upper, last_log;
  for (std::string& name : fs.List(kCabrilloLogDirectory, kCabrilloLogPattern)) {
    LogFile file;
    file.name = std::move(name);
    const std::string upper = UpperCase(file.name);
    // The order of the tests counts: "AB.LOG" and "ab.log" both become kNoCall, not a log and its
    // second spelling.
    if (file.name.starts_with('#')) {
      file.kind = LogFileKind::kAside;
    } else if (RootCall(CallOfFileName(file.name)).empty()) {
      file.kind = LogFileKind::kNoCall;
    } else if (upper == last_upper) {
      file.kind = LogFileKind::kSecond;
      file.first = last_log;
    } else {
      // Set only for a kLog file, so a third spelling still names the first: "dup.LOG" after
      // "Dup.Log" gives "DUP.log".
      last_upper = upper;
      last_log = file.name;
    }
    files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::string> StationLogFiles(const FileSystem& fs) {
  std::vector<std::string> names;
  for (LogFile& file : ListLogFiles(fs))
    if (file.kind == LogFileKind::kLog) names.push_back(std::move(file.name));
  return names;
}

std::string SkippedLogLine(const LogFile& file) {
  if (file.kind == LogFileKind::kNoCall) return file.name + " skipped: its name is no call sign";
  if (file.kind == LogFileKind::kSecond)
    return file.name + " skipped: a second log of " + file.first;
  // A kLog or kAside file gives an empty line.
  return {};
}

}  // namespace zelk
