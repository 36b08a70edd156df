// Test helper: keys typed ahead, which a poll sees as it would on the
// terminal (scripted keys are never seen by a poll), so that a test can
// press Escape in the middle of a batch.
#pragma once

#include <deque>
#include <string>

#include "console/keyboard.h"
#include "platform/exit.h"

namespace zelk {

class PolledKeyboard : public Keyboard {
 public:
  explicit PolledKeyboard(std::string keys) : keys_(keys.begin(), keys.end()) {}
  bool KeyWaiting() override { return !keys_.empty(); }
  int ReadKey() override {
    if (keys_.empty()) throw ProgramExit{kExitInputEnded};
    const int key = static_cast<unsigned char>(keys_.front());
    keys_.pop_front();
    return key;
  }

 private:
  std::deque<char> keys_;
};

}  // namespace zelk
