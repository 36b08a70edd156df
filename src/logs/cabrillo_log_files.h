// The Cabrillo logs of logs\ as every command takes them: one place decides
// which files are the logs of the contest's stations.
//
// A file is left out when its name begins with "#" (put aside by the
// committee), when its name gives no root call (one or two characters: it
// could never be found in the database nor be worked), or when it is a
// second spelling of a name listed before it ("dup.LOG" after "DUP.log"):
// every name is matched without regard to case, so both would be one
// station's one binary log, converted twice and counted twice.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zelk {

enum class LogFileKind {
  kLog,      // a station's log
  kAside,    // its name begins with "#"
  kNoCall,   // its name gives an empty root call
  kSecond,   // another spelling of an earlier log's name
};

struct LogFile {
  std::string name;  // as stored ("dup.LOG")
  LogFileKind kind = LogFileKind::kLog;
  std::string first;  // kSecond: the stored name of the log listed before it
};

// Every file matching logs\*.log, in directory order, each with its kind.
std::vector<LogFile> ListLogFiles(const FileSystem& fs);

// The stored names of the stations' logs alone, in directory order.
std::vector<std::string> StationLogFiles(const FileSystem& fs);

// The ZELKLOG.DAT line that says why a log of kind kNoCall or kSecond is not
// converted, with the names as they are stored:
// "g.log skipped: its name is no call sign",
// "dup.LOG skipped: a second log of DUP.log".
std::string SkippedLogLine(const LogFile& file);

}  // namespace zelk
