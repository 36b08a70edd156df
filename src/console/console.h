// The operator's console: the screen, the keyboard and the small state of the
// dialogue (spinner position, note and Morse lengths). Tones are silent.
#pragma once

#include <memory>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"

namespace zelk {

class Console {
 public:
  Console(Screen screen, std::unique_ptr<Keyboard> keyboard)
      : screen_(std::move(screen)), keyboard_(std::move(keyboard)) {}

  Screen& screen() { return screen_; }
  Keyboard& keyboard() { return *keyboard_; }

  // Dialogue state, set when the program starts.
  int note_length = 500;  // milliseconds
  int dit_length = 33;    // milliseconds, 1200 / words per minute
  int morse_tone = 700;   // hertz
  int spinner = 0;
  // The last error line shown (ShowError), whole: a fatal stop's message is
  // written again once the terminal is restored. The menus clear it.
  std::string last_error;

 private:
  Screen screen_;
  std::unique_ptr<Keyboard> keyboard_;
};

}  // namespace zelk
