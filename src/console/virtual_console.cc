/*
 * Records console output in two forms at once: a plain transcript, and an 80-column grid of
 * characters, colours and blink flags written at one shared cursor. Filling a row leaves the
 * cursor at column 81, and only the next character wraps, the rule Screen::Write follows too.
 * VirtualConsole joins such a sink to a Console fed from queued keys, and keeps a pointer to the
 * sink for reading back what was drawn.
 */
#include "console/virtual_console.h"

#include <algorithm>

namespace zelk {

BufferSink::BufferSink(int rows)
    : rows_(rows),
      cells_(size_t(rows), std::string(Screen::kWidth, ' ')),
      colours_(size_t(rows), std::vector<int>(Screen::kWidth, 7)),
      blinks_(size_t(rows), std::vector<bool>(Screen::kWidth, false)),
      plain_([this](std::string_view s) { transcript_.append(s); }) {}

void BufferSink::Text(std::string_view text) {
  plain_.Text(text);
  for (char c : text) {
    // A character after the last column wraps to the next row, as on a
    // terminal.
    if (column_ > Screen::kWidth) {
      column_ = 1;
      Down();
    }
    cells_[size_t(row_ - 1)][size_t(column_ - 1)] = c;
    colours_[size_t(row_ - 1)][size_t(column_ - 1)] = colour_;
    blinks_[size_t(row_ - 1)][size_t(column_ - 1)] = blink_;
    ++column_;
  }
}

// The three grids must scroll together, each keeping rows_ rows, or colours would drift from their
// characters.
void BufferSink::Down() {
  if (row_ < rows_) {
    ++row_;
    return;
  }
  // The last row scrolls the screen up by one line.
  cells_.erase(cells_.begin());
  cells_.emplace_back(Screen::kWidth, ' ');
  colours_.erase(colours_.begin());
  colours_.emplace_back(Screen::kWidth, 7);
  blinks_.erase(blinks_.begin());
  blinks_.emplace_back(Screen::kWidth, false);
}

void BufferSink::LineEnd() {
  plain_.LineEnd();
  column_ = 1;
  Down();
}

void BufferSink::ClearScreen() {
  plain_.ClearScreen();
  for (auto& row : cells_) row.assign(Screen::kWidth, ' ');
  column_ = row_ = 1;
}

void BufferSink::ClearToEndOfLine() {
  plain_.ClearToEndOfLine();
  // At column 81, after a full row, there is nothing to the right to erase.
  if (column_ <= Screen::kWidth)
    std::fill(cells_[size_t(row_ - 1)].begin() + (column_ - 1),
              cells_[size_t(row_ - 1)].end(), ' ');
}

void BufferSink::MoveTo(int column, int row) {
  plain_.MoveTo(column, row);
  column_ = column;
  row_ = row;
}

void BufferSink::Colour(int colour, bool blink) {
  plain_.Colour(colour, blink);
  colour_ = colour;
  blink_ = blink;
}

void BufferSink::EraseLeft() {
  plain_.EraseLeft();
  if (column_ > 1) --column_;
  if (column_ <= Screen::kWidth) cells_[size_t(row_ - 1)][size_t(column_ - 1)] = ' ';
}

std::string BufferSink::RowText(int row) const {
  std::string text = cells_[size_t(row - 1)];
  // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

int BufferSink::ColourAt(int column, int row) const {
  return colours_[size_t(row - 1)][size_t(column - 1)];
}

bool BufferSink::BlinkAt(int column, int row) const {
  return blinks_[size_t(row - 1)][size_t(column - 1)];
}

std::unique_ptr<ScreenSink> VirtualConsole::MakeSink(int rows, BufferSink*& observer) {
  auto sink = std::make_unique<BufferSink>(rows);
  observer = sink.get();
  return sink;
}

// MakeSink sets sink_ while console_ is being built, so sink_ must stay declared before console_;
// otherwise its nullptr initialiser would run afterwards and overwrite it.
VirtualConsole::VirtualConsole(int rows)
    : console_(Screen(MakeSink(rows, sink_), rows),
               std::make_unique<ScriptedKeyboard>([this] { return keys_.Next(); })) {}

}  // namespace zelk
