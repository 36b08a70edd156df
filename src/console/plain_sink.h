// Plain output for a pipe or a file: no escape sequences, lines ended by LF.
// It keeps track of its column: clearing, moving to another row or left of
// the current column ends the current line if anything stands on it; moving
// right on the same row writes blanks up to that column.
#pragma once

#include <functional>
#include <string>

#include "console/screen.h"

namespace zelk {

class PlainSink : public ScreenSink {
 public:
  // `out` receives the bytes in the order they are written.
  explicit PlainSink(std::function<void(std::string_view)> out)
      : out_(std::move(out)) {}

  void Text(std::string_view text) override;
  void LineEnd() override;
  void ClearScreen() override {
    EndLineIfUsed();
    row_ = 1;
  }
  void ClearToEndOfLine() override {}
  void MoveTo(int column, int row) override;
  void Colour(int, bool) override {}
  void EraseLeft() override;
  void Bell() override {}

 private:
  void EndLineIfUsed();
  std::function<void(std::string_view)> out_;
  int column_ = 1;
  int row_ = 1;
  bool used_ = false;  // something stands on the current output line
};

}  // namespace zelk
