// What the log layer works with: the working directory, the operator's
// console, the contest dates and the three QSO lists (with their cache of
// parsed binary logs). The program's whole state derives from it, so a
// check or command passes its Program where a LogContext is asked for.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/fatal_stop.h"
#include "logs/date_table.h"
#include "logs/qso_lists.h"
#include "platform/file_system.h"

namespace zelk {

struct LogContext {
  LogContext(FileSystem& file_system, Console& operator_console)
      : fs(file_system), console(operator_console) {}

  FileSystem& fs;     // the contest's working directory
  Console& console;   // the operator's screen and keyboard
  DateTable dates;    // DATEFILE
  QSOLists lists;     // QSOList, SearchList, TargetList and the binary log cache
  // The threads of the parallel work (ZELKCHECK_THREADS): 1 at first, so that
  // tests run on one thread unless they ask for more.
  int threads = 1;
};

// The fatal stop on a context's console, as the checks and commands call it.
[[noreturn]] inline void FatalStop(LogContext& c, std::string_view message) {
  FatalStop(c.console, message);
}
[[noreturn]] inline void FreeMemoryAndHalt(LogContext&) { FreeMemoryAndHalt(); }

}  // namespace zelk
