/*
 * Collects terminal output as escape sequences in one buffer and passes it on in chunks. Text,
 * clearing and erasing first make sure a colour has been sent, so nothing is drawn in colours the
 * terminal had before.
 */
#include "console/ansi_sink.h"

#include "platform/terminal.h"

namespace zelk {

AnsiSink::AnsiSink(int fd) : out_([fd](std::string_view bytes) { WriteToFd(fd, bytes); }) {}

AnsiSink::~AnsiSink() { Flush(); }

int AnsiSink::ForegroundCode(int colour) {
  // PC colours number blue 1 and red 4, ANSI the reverse: 1 gives 34 and 4 gives 31. Colours 8-15
  // use the bright codes from 90.
  static constexpr int kCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37,
                                     90, 94, 92, 96, 91, 95, 93, 97};
  return kCodes[colour & 15];
}

std::string AnsiSink::Attributes(int colour, bool blink) {
  // The leading 0 resets all attributes, which is what ends an earlier blink.
  std::string sgr = "\x1b[0;";
  if (blink) sgr += "5;";
  sgr += std::to_string(ForegroundCode(colour));
  sgr += ";40m";
  return sgr;
}

void AnsiSink::Put(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kFlushSize) Flush();
}

void AnsiSink::EnsureAttributes() {
  if (!attributes_sent_) Colour(colour_, blink_);
}

void AnsiSink::Text(std::string_view text) {
  if (text.empty()) return;
  EnsureAttributes();
  Put(text);
}

void AnsiSink::LineEnd() { Put("\r\n"); }

void AnsiSink::ClearScreen() {
  EnsureAttributes();  // the cleared screen takes the black background
  Put("\x1b[2J\x1b[H");
}

void AnsiSink::ClearToEndOfLine() {
  EnsureAttributes();
  Put("\x1b[K");
}

void AnsiSink::MoveTo(int column, int row) {
  Put("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void AnsiSink::Colour(int colour, bool blink) {
  colour_ = colour & 15;
  blink_ = blink;
  attributes_sent_ = true;
  Put(Attributes(colour_, blink_));
}

void AnsiSink::EraseLeft() {
  EnsureAttributes();
  Put("\b \b");
}

void AnsiSink::Bell() { Put("\a"); }

void AnsiSink::Flush() {
  if (buffer_.empty()) return;
  std::string out;
  // Emptied before the call, so the same bytes are not sent again if out_ throws.
  out.swap(buffer_);
  out_(out);
}

}  // namespace zelk
