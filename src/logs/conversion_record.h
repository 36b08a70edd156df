// The logs whose last conversion stored no QSO, remembered across runs in
// ZELKCONV.DAT. Such a log has no current binary log, so every command that
// loads it would convert it again and append its problem lines to
// ZELKLOG.DAT once more; with the record it is converted again only when
// the log, DATEFILE or the country file changed since (or K is answered Y).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zelk {

struct LogContext;

// What a conversion depended on: the log's time stamp and size, and the
// time stamps of DATEFILE and of the country file (zero when missing).
struct ConversionInputs {
  FileTime log;
  int64_t log_size = 0;
  FileTime dates, countries;
  bool operator==(const ConversionInputs&) const = default;
};

struct ConversionRecord {
  // The country file read at start-up (absolute); empty when none was.
  std::string country_file;
  // Read from ZELKCONV.DAT at the first look; by call.
  bool read = false;
  std::map<std::string, ConversionInputs> without_qsos;
};

// The record file's text: a heading line, then one line per log, "CALL" and
// the eight numbers of its inputs (seconds and nanoseconds of each stamp, the
// size after the log's stamp). A line that cannot be read is left out, so
// its log is converted again.
std::string RecordText(const ConversionRecord& record);
void ReadRecordText(std::string_view text, ConversionRecord& record);

// True when the call's last conversion stored no QSO and nothing it
// depended on changed since: converting it again would give the same.
bool ConvertedWithoutQSOs(LogContext& p, std::string_view call);

// After a conversion of the call: whether it stored QSOs. The file is
// written whole when the record changes.
void RecordConversion(LogContext& p, std::string_view call, bool stored);

// Forgets every log (K deletes ZELKLOG.DAT, where their lines were).
void ForgetConversions(LogContext& p);

}  // namespace zelk
