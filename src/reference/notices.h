// Where the engine (the loaders of the reference files, the logs, the
// database and the checks) sends what it tells the operator. The engine never
// draws: the commands show these on the console, and a program without a
// terminal may keep or drop them.
//
// A key wait stays where the engine has it: a stop that waits, or the test
// mode's wait for a key, is asked of the sink at that very point.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// A condition a check stops at: its error line, then the beep and the wait
// that its fields ask for. Whether the program ends after it is the engine's
// affair: it halts by itself after a stop that ends it.
struct StopNotice {
  std::string message;
  bool beep = false;          // the Morse beep after the error line
  bool wait_for_key = false;  // the operator is asked for a key
};

// What the operator answered at a key wait.
enum class KeyWait { kGoOn, kEscape };

class Notices {
 public:
  virtual ~Notices() = default;
  // Text without a line end, where the cursor stands: a progress note.
  virtual void Progress(std::string_view text) = 0;
  // A progress note from column 1 of the current line, over the one before.
  virtual void ProgressFromStart(std::string_view text) = 0;
  // The current line erased: the progress note goes.
  virtual void ClearProgress() = 0;
  // Text over the progress note, from column 1, in cyan, with a line end.
  virtual void Result(std::string_view text) = 0;
  // A line from column 1 of the current line, over the progress note, in the
  // colour in force.
  virtual void LineFromStart(std::string_view text) = 0;
  // A line of text where the cursor stands, in the colour in force.
  virtual void Line(std::string_view text) = 0;
  // An empty line.
  virtual void BlankLine() = 0;
  // What follows is shown in the checks' colour (cyan).
  virtual void CheckColour() = 0;
  // An error line (ShowError: red, the bell, a line end).
  virtual void Error(std::string_view text) = 0;
  // A stop: its error line, and the beep and the key wait it asks for.
  virtual void Stop(const StopNotice& stop) = 0;
  // Waits for one key, the lines so far shown first.
  virtual KeyWait WaitForKey() = 0;
};

}  // namespace zelk
