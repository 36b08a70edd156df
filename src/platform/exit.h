// How the program ends. Every end other than a normal return from the menu is
// raised as one of these and caught once, in main (and in tests), so that the
// terminal is restored and nothing already written is lost.
#pragma once

#include <string>

namespace zelk {

// Exit statuses seen by a calling script.
enum ExitStatus : int {
  kExitOk = 0,          // X at the main menu
  kExitStopped = 1,     // a fatal stop or an operator abort
  kExitIoFailure = 2,   // a file could not be read or written
  kExitInputEnded = 3,  // scripted keys ran out
};

// Ends the program with a status; the message (if any) has already been shown.
struct ProgramExit {
  int status;
};

// Ends the program with kExitStopped: a fatal stop or an abort, its message
// shown already. The lists and tables are released when the program's state
// is destroyed.
[[noreturn]] inline void FreeMemoryAndHalt() { throw ProgramExit{kExitStopped}; }

// Ends the command that is running, its refusal shown already (the red line
// and the key wait): found deep inside a command, where the engine sees that
// going on would write wrong files. The menu that ran the command draws
// itself again, as after any command.
struct CommandRefused {};

// An input/output failure with no message of its own: main shows a red line
// naming the file, what failed and the system's reason, then exits with
// kExitIoFailure.
struct IoFailure {
  std::string file;
  std::string what;
  std::string reason = {};  // the system's own words ("No space left on device")
  std::string Message() const {
    return "I/O error: " + what + ": " + file + (reason.empty() ? "" : " (" + reason + ")");
  }
};

}  // namespace zelk
