// The program at the operator's console: the checks' context with the
// console its notices are shown on, and the little the menus keep between
// commands. Every command takes it.
#pragma once

#include <string>

#include "checks/program.h"
#include "commands/shell/console_notices.h"
#include "console/console.h"

namespace zelk {

// The console and its notices, made before the checks' context that is
// handed the notices.
struct OperatorConsole {
  explicit OperatorConsole(Console& operator_console)
      : console(operator_console), console_notices(operator_console) {}

  Console& console;  // the operator's screen and keyboard
  ConsoleNotices console_notices;
};

struct Session : OperatorConsole, Program {
  Session(FileSystem& file_system, Console& operator_console)
      : OperatorConsole(operator_console), Program(file_system, console_notices) {}

  char last_command = 0;  // the last key read by either menu, upper-cased
  // What the last report command did; the main menu shows it under its
  // commands until the next key.
  std::string last_outcome;
};

}  // namespace zelk
