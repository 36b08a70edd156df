// Text files: byte strings read by line (CR LF or LF) and written with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zelk {

// Splits file contents into lines ended by CR LF, LF alone or CR alone (the
// line end is not part of the line); a last line without a line end still
// counts.
std::vector<std::string> SplitLines(std::string_view bytes);

// Reads a whole text file; false (and no lines) when it cannot be opened.
bool OpenTextRead(const FileSystem& fs, std::string_view name,
                  std::vector<std::string>& lines);

// Text built in memory, lines ended with CR LF; it reaches no file by
// itself. A report is built in one and written whole when its log is done,
// so that a stop in the middle never leaves a report cut short.
class TextBuffer {
 public:
  TextBuffer& Write(std::string_view text) {
    text_.append(text);
    return *this;
  }
  TextBuffer& Line(std::string_view text = {}) {
    text_.append(text);
    text_.append("\r\n");
    return *this;
  }
  const std::string& Text() const { return text_; }

 protected:
  std::string text_;
};

// Collects the text of a file and hands it to the file system when closed:
// a written file replaces the old one only once complete, an appended one
// gets its text at the end.
class TextWriter : public TextBuffer {
 public:
  enum class Kind { kReplace, kAppend };
  TextWriter(FileSystem& fs, std::string name, Kind kind);
  TextWriter(TextWriter&& other) noexcept;  // the moved-from writer writes nothing
  // Closes if still open (errors then go unreported), except a replacing
  // writer left by a stop (an exception on its way out): the file it was
  // to replace stays as it was rather than taking a text cut short.
  ~TextWriter();

  TextWriter& Write(std::string_view text) {
    TextBuffer::Write(text);
    return *this;
  }
  TextWriter& Line(std::string_view text = {}) {
    TextBuffer::Line(text);
    return *this;
  }
  // Throws IoFailure when the file cannot be written.
  void Close();

 private:
  FileSystem* fs_;
  std::string name_;
  Kind kind_;
  bool open_ = true;
  int stops_at_start_;  // exceptions on their way out when it was made
};

// A writer that creates (or empties) the file when closed. The result is
// empty when the name cannot name a file (missing directory, unsafe name).
std::optional<TextWriter> OpenTextWrite(FileSystem& fs, std::string_view name);

// A writer that appends at the end, creating the file when missing.
TextWriter OpenTextAppend(FileSystem& fs, std::string_view name);

// 2 when the first file is newer, 0 when older, 1 when both stamps are equal;
// a missing file throws IoFailure.
int CompareFileTimes(const FileSystem& fs, std::string_view first,
                     std::string_view second);

}  // namespace zelk
