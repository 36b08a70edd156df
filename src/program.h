// The program's whole state: one value, made at start-up and passed to every
// check and command, so that tests can make a fresh one for each case.
#pragma once

#include "console/console.h"
#include "logs/date_table.h"
#include "logs/qso_lists.h"
#include "platform/file_system.h"

namespace zelk {

enum class ScoreMode { kCountUniques, kDoNotCountUniques };

// The settings of the utility menu; not saved between runs.
struct Settings {
  ScoreMode score_mode = ScoreMode::kCountUniques;
  bool test_mode = false;   // diagnostic output of the checks
  char last_command = 0;    // last key read by either menu, upper-cased
};

struct Program {
  Program(FileSystem& file_system, Console& operator_console)
      : fs(file_system), console(operator_console) {}

  FileSystem& fs;     // the contest's working directory
  Console& console;   // the operator's screen and keyboard
  Settings settings;
  DateTable dates;    // DATEFILE
  QSOLists lists;     // QSOList, SearchList, TargetList and the binary log cache
};

}  // namespace zelk
