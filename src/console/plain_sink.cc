/*
 * Renders screen operations as plain text that only moves forward, using the tracked column and
 * row to decide between blanks and a new line.
 */
#include "console/plain_sink.h"

namespace zelk {

void PlainSink::Text(std::string_view text) {
  if (text.empty()) return;
  out_(text);
  column_ += int(text.size());
  used_ = true;
}

void PlainSink::LineEnd() {
  out_("\n");
  column_ = 1;
  ++row_;
  used_ = false;
}

void PlainSink::EndLineIfUsed() {
  if (used_) out_("\n");
  used_ = false;
  column_ = 1;
}

void PlainSink::MoveTo(int column, int row) {
  if (row != row_ || column < column_) {
    EndLineIfUsed();
    row_ = row;
  }
  // After "ab" column_ is 3, so a move to column 5 writes two blanks.
  if (column > column_) {
    out_(std::string(size_t(column - column_), ' '));
    used_ = true;
  }
  column_ = column;
}

void PlainSink::EraseLeft() {
  out_("\b \b");
  if (column_ > 1) --column_;
}

}  // namespace zelk
