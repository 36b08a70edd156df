// A working directory with every subdirectory and a DATEFILE, and a program
// that looks for its country file there only, for tests of start-up and of
// what it loads.
#pragma once

#include <optional>
#include <string>

#include "commands/shell/startup.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk {

struct StartUpRun {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  VirtualConsole vc;
  Session program{dir.fs(), vc};
  // `rows`: the terminal's.
  explicit StartUpRun(int rows = 50) : vc(rows) {
    program.reference.country_file_places = {dir.path()};
    dir.Put("DATEFILE", "2006-07-08 = 0\r\n");
  }
  // Start-up with these keys; the exit status when it ended the program.
  std::optional<int> Run(const std::string& keys) {
    vc.Keys(keys);
    try {
      StartUp(program);
      return std::nullopt;
    } catch (const ProgramExit& e) {
      return e.status;
    }
  }
  // The text with each "DIR" replaced by the working directory's path, and
  // the "/" after it by the system's separator.
  std::string WithDirectory(std::string text) const {
    for (size_t at; (at = text.find("DIR")) != std::string::npos;) {
      const bool below = text.compare(at + 3, 1, "/") == 0;
      text.replace(at, below ? 4 : 3, (below ? dir.path() / "" : dir.path()).string());
    }
    return text;
  }
};

}  // namespace zelk
