// Shared by the fuzz targets: one scratch working directory per process, and
// the ends that the program's own rules give to damaged input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commands/shell/console_notices.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"

namespace zelk::fuzz {

// The working directory of this process's runs, with the subdirectories the
// program expects; removed when the process ends normally.
inline TestDirectory& Scratch() {
  static TestDirectory directory({"logs", "bwr", "brc", "rpt", "receipt"});
  return directory;
}

// A console no one reads, and the loaders' notices on it.
struct QuietConsole {
  VirtualConsole virtual_console;
  Console& console = virtual_console.console();
  ConsoleNotices notices{console};
};

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Runs `action`. A fatal stop (with its message), a key wait that no key
// answers and an input/output failure naming a damaged file are the
// program's own answers to bad input; anything else (a crash, a sanitizer
// report, another exception) is a finding.
template <typename Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (const ProgramExit&) {
  } catch (const IoFailure&) {
  }
}

// Ends the run with a finding when a property of the program does not hold.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace zelk::fuzz
