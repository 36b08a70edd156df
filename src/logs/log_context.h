// What the log layer works with: the working directory, where its notices go,
// the contest dates and the three QSO lists (with their cache of parsed
// binary logs). The program's state derives from it, so a check or command
// passes its Program where a LogContext is asked for.
#pragma once

#include <string_view>

#include "logs/conversion_record.h"
#include "logs/date_table.h"
#include "logs/qso_lists.h"
#include "platform/exit.h"
#include "platform/file_system.h"
#include "reference/notices.h"

namespace zelk {

struct LogContext {
  LogContext(FileSystem& file_system, Notices& operator_notices)
      : fs(file_system), notices(operator_notices) {}

  FileSystem& fs;     // the contest's working directory
  Notices& notices;   // what the operator is told, and the key waits
  DateTable dates;    // DATEFILE
  QSOLists lists;     // QSOList, SearchList, TargetList and the binary log cache
  ConversionRecord conversions;  // ZELKCONV.DAT: the logs converted without a QSO
  // The threads of the parallel work (ZELKCHECK_THREADS): 1 at first, so that
  // tests run on one thread unless they ask for more.
  int threads = 1;
};

// The fatal stop, as the engine calls it: the error line, then the end.
[[noreturn]] inline void FatalStop(LogContext& c, std::string_view message) {
  c.notices.Error(message);
  FreeMemoryAndHalt();
}
[[noreturn]] inline void FreeMemoryAndHalt(LogContext&) { FreeMemoryAndHalt(); }

}  // namespace zelk
