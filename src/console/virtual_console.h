// An in-memory console for tests: a screen buffer of 80 columns, the plain
// transcript of everything written, and a queue of keys.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "console/plain_sink.h"

namespace zelk {

// Renders onto a grid of characters and, at the same time, into the plain
// transcript that a pipe would receive.
class BufferSink : public ScreenSink {
 public:
  explicit BufferSink(int rows);
  void Text(std::string_view text) override;
  void LineEnd() override;
  void ClearScreen() override;
  void ClearToEndOfLine() override;
  void MoveTo(int column, int row) override;
  void Colour(int colour, bool blink) override;
  void EraseLeft() override;
  void Bell() override { plain_.Bell(); }

  const std::string& Transcript() const { return transcript_; }
  std::string RowText(int row) const;  // trailing blanks removed
  int ColourAt(int column, int row) const;
  bool BlinkAt(int column, int row) const;

 private:
  void Down();  // to the next row, scrolling at the last

  int rows_;
  int column_ = 1, row_ = 1, colour_ = 7;
  bool blink_ = false;
  std::vector<std::string> cells_;
  std::vector<std::vector<int>> colours_;
  std::vector<std::vector<bool>> blinks_;
  std::string transcript_;
  PlainSink plain_;
};

class VirtualConsole {
 public:
  explicit VirtualConsole(int rows = 50);
  Console& console() { return console_; }
  operator Console&() { return console_; }

  void Keys(std::string_view keys) { keys_.Add(keys); }
  size_t KeysLeft() const { return keys_.Remaining(); }
  const std::string& Transcript() const { return sink_->Transcript(); }
  std::string RowText(int row) const { return sink_->RowText(row); }
  int ColourAt(int column, int row) const { return sink_->ColourAt(column, row); }
  bool BlinkAt(int column, int row) const { return sink_->BlinkAt(column, row); }

 private:
  QueuedKeys keys_;
  static std::unique_ptr<ScreenSink> MakeSink(int rows, BufferSink*& observer);

  BufferSink* sink_ = nullptr;  // owned by the console's screen
  Console console_;
};

}  // namespace zelk
