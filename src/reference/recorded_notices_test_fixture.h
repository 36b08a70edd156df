// Notices kept as text for the engine's tests, with the keys its waits read.
// The transcript holds the lines as a plain screen would (a progress note
// ended by the line that replaces it); a stop adds "[beep]" and "[key]" lines
// for the beep and the wait it asks for, whose forms are the console's.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/exit.h"
#include "reference/notices.h"

namespace zelk {

class RecordedNotices : public Notices {
 public:
  static constexpr char kEscape = 27;

  void Progress(std::string_view text) override { Add(text, false); }
  void ProgressFromStart(std::string_view text) override {
    EndNote();
    Add(text, false);
  }
  void ClearProgress() override { EndNote(); }
  void Result(std::string_view text) override { LineFromStart(text); }
  void LineFromStart(std::string_view text) override {
    EndNote();
    Line(text);
  }
  void Line(std::string_view text) override { Add(text, true); }
  void BlankLine() override { Add("", true); }
  void CheckColour() override { ++check_colours_; }
  void Error(std::string_view text) override { Line(text); }
  void Stop(const StopNotice& stop) override {
    Error(stop.message);
    if (stop.beep) Line("[beep]");
    if (stop.wait_for_key) {
      Line("[key]");
      NextKey();
    }
  }
  KeyWait WaitForKey() override {
    return NextKey() == kEscape ? KeyWait::kEscape : KeyWait::kGoOn;
  }

  // Keys for the waits to read; a wait with none left ends the run as the
  // scripted console does (kExitInputEnded).
  void Keys(std::string_view keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  // Where the keys come from instead, asked at each wait: a test may change
  // the files there, as the operator may while the screen waits.
  std::function<char()> key_source;
  size_t KeysLeft() const { return keys_.size(); }
  const std::string& Transcript() const { return transcript_; }
  // How many times the checks' colour was set.
  int CheckColours() const { return check_colours_; }

 private:
  void Add(std::string_view text, bool line_end) {
    transcript_ += text;
    if (line_end) transcript_ += '\n';
    note_open_ = !line_end && (note_open_ || !text.empty());
  }
  void EndNote() {
    if (note_open_) transcript_ += '\n';
    note_open_ = false;
  }
  char NextKey() {
    if (key_source) return key_source();
    if (keys_.empty()) throw ProgramExit{kExitInputEnded};
    const char key = keys_.front();
    keys_.pop_front();
    return key;
  }

  std::string transcript_;
  std::deque<char> keys_;
  bool note_open_ = false;
  int check_colours_ = 0;
};

}  // namespace zelk
