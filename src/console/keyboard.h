// Keys, one at a time. An extended key (arrow, function key) arrives as two
// keys: 0 and then its PC scan code. Enter is 13, Backspace 8, Escape 27.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Is a key waiting? Batch commands poll this between logs.
  virtual bool KeyWaiting() = 0;
  // Waits for and returns the next key. When no key can ever come (the
  // scripted input ended) it throws ProgramExit with kExitInputEnded.
  virtual int ReadKey() = 0;
};

// Keys from a byte stream (a pipe, a file, or a test's string): each byte is
// one key, LF counts as Enter and an LF right after a CR is dropped. A poll
// never sees a key, so batch commands are not interrupted and every byte
// goes to the next prompt.
class ScriptedKeyboard : public Keyboard {
 public:
  // `next_byte` gives the next byte, or nullopt at the end of the input.
  explicit ScriptedKeyboard(std::function<std::optional<unsigned char>()> next_byte)
      : next_byte_(std::move(next_byte)) {}

  bool KeyWaiting() override { return false; }
  int ReadKey() override;

 private:
  std::function<std::optional<unsigned char>()> next_byte_;
  bool last_was_cr_ = false;
};

// Scripted keys read from standard input.
std::function<std::optional<unsigned char>()> StandardInputBytes();

// Scripted keys held in memory, for tests. More keys may be queued later.
class QueuedKeys {
 public:
  void Add(std::string_view keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  std::optional<unsigned char> Next() {
    if (keys_.empty()) return std::nullopt;
    unsigned char c = static_cast<unsigned char>(keys_.front());
    keys_.pop_front();
    return c;
  }
  size_t Remaining() const { return keys_.size(); }

 private:
  std::deque<char> keys_;
};

}  // namespace zelk
