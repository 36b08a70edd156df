#include "console/screen.h"

#include <algorithm>

namespace zelk {

void Screen::Write(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  sink_->Text(shown);
  // A terminal wraps a line longer than its width onto the rows below; the
  // cursor that a full row leaves after its last column goes down only with
  // the next character.
  const int end = column_ + int(shown.size());
  if (end - 1 <= columns_) {
    column_ = end;
    return;
  }
  const int wraps = (end - 2) / columns_;
  column_ = end - wraps * columns_;
  row_ = std::min(row_ + wraps, rows_);
}

void Screen::NewLine() {
  sink_->LineEnd();
  column_ = 1;
  // On the last row the cursor stays there, 50 of 50 remaining 50.
  row_ = std::min(row_ + 1, rows_);
}

void Screen::ClearScreen() {
  sink_->ClearScreen();
  column_ = row_ = 1;
}

void Screen::ClearLine() {
  GotoXY(1, row_);
  ClearToEndOfLine();
}

void Screen::ClearToEndOfLine() { sink_->ClearToEndOfLine(); }

void Screen::GotoXY(int column, int row) {
  column = std::clamp(column, 1, kWidth);
  row = std::clamp(row, 1, rows_);
  sink_->MoveTo(column, row);
  column_ = column;
  row_ = row;
}

void Screen::SetColour(int colour) {
  // Keeps the number within 0 to 15, so 17 becomes 1.
  colour_ = colour & 15;
  sink_->Colour(colour_, blink_);
}

void Screen::SetBlink(bool blink) {
  blink_ = blink;
  sink_->Colour(colour_, blink_);
}

void Screen::EraseLeft() {
  if (column_ <= 1) return;
  sink_->EraseLeft();
  --column_;
}

void Screen::Bell() { sink_->Bell(); }

}  // namespace zelk
