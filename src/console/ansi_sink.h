// Terminal output: ANSI/VT100 sequences written to fd 1 through a buffer.
// Clear screen "\x1b[2J\x1b[H", clear to end of line "\x1b[K", cursor
// position "\x1b[row;colH", the PC colour numbers as ANSI foreground codes
// (blink 5) on a black background (40), line end "\r\n", bell "\a", erase
// left "\b \b". The buffer is written out by Flush (before every key read),
// when it grows large, and when the sink is destroyed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace zelk {

class AnsiSink : public ScreenSink {
 public:
  static constexpr size_t kFlushSize = 8192;

  // Writes to a file descriptor (standard output by default).
  explicit AnsiSink(int fd = 1);
  // Hands each flushed chunk to `out` (tests).
  explicit AnsiSink(std::function<void(std::string_view)> out) : out_(std::move(out)) {}
  ~AnsiSink() override;

  void Text(std::string_view text) override;
  void LineEnd() override;
  void ClearScreen() override;
  void ClearToEndOfLine() override;
  void MoveTo(int column, int row) override;
  void Colour(int colour, bool blink) override;
  void EraseLeft() override;
  void Bell() override;
  void Flush() override;

  // The ANSI foreground code of a PC colour number (0-15).
  static int ForegroundCode(int colour);
  // The select-graphic-rendition sequence for a colour.
  static std::string Attributes(int colour, bool blink);

  // Bytes written but not yet flushed.
  const std::string& Pending() const { return buffer_; }

 private:
  void Put(std::string_view bytes);
  void EnsureAttributes();
  std::function<void(std::string_view)> out_;
  std::string buffer_;
  int colour_ = kLightGrey;
  bool blink_ = false;
  bool attributes_sent_ = false;
};

}  // namespace zelk
