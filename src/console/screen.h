// The text screen: 80 columns, a cursor counted from column 1 and row 1,
// PC colour numbers on a black background.
//
// Screen keeps the cursor and colour; a Sink renders each operation for one
// kind of output (ANSI terminal, plain text, in-memory buffer for tests).
// Control characters written as text are shown as blanks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zelk {

enum Colour : int {
  kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
  kBrown = 6, kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10,
  kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15,
};

// Where the screen operations go. Positions are 1-based.
class ScreenSink {
 public:
  virtual ~ScreenSink() = default;
  virtual void Text(std::string_view text) = 0;  // printable characters only
  virtual void LineEnd() = 0;
  virtual void ClearScreen() = 0;
  virtual void ClearToEndOfLine() = 0;
  virtual void MoveTo(int column, int row) = 0;
  virtual void Colour(int colour, bool blink) = 0;
  virtual void EraseLeft() = 0;  // backspace, blank, backspace
  virtual void Bell() = 0;
  virtual void Flush() {}
};

class Screen {
 public:
  static constexpr int kWidth = 80;

  // `rows` and `columns`: the size of the terminal (the laid-out 80 x 50 when
  // the output is no terminal). Output is laid out for 80 columns whatever
  // the terminal has; text beyond the terminal's last column goes on in the
  // row below, as the terminal wraps it, and the cursor follows.
  explicit Screen(std::unique_ptr<ScreenSink> sink, int rows = 50, int columns = kWidth)
      : sink_(std::move(sink)), rows_(rows), columns_(columns) {}

  void Write(std::string_view text);
  void NewLine();
  void WriteLine(std::string_view text) {
    Write(text);
    NewLine();
  }
  void ClearScreen();
  // Moves to column 1 of the current line and erases it.
  void ClearLine();
  void ClearToEndOfLine();
  void GotoXY(int column, int row);
  void SetColour(int colour);
  void SetBlink(bool blink);
  void EraseLeft();
  void Bell();
  void Flush() { sink_->Flush(); }

  int Column() const { return column_; }
  int Row() const { return row_; }
  int Colour() const { return colour_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  ScreenSink& Sink() { return *sink_; }

 private:
  std::unique_ptr<ScreenSink> sink_;
  int rows_;
  int columns_;
  int column_ = 1;
  int row_ = 1;
  int colour_ = kLightGrey;
  bool blink_ = false;
};

}  // namespace zelk
