// Text files: byte strings read by line (CR LF or LF) and written with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zelk {

// Splits file contents into lines; a CR before the LF is not part of a line,
// and a last line without a line end still counts.
std::vector<std::string> SplitLines(std::string_view bytes);

// Reads a whole text file; false (and no lines) when it cannot be opened.
bool OpenTextRead(const FileSystem& fs, std::string_view name,
                  std::vector<std::string>& lines);

// Collects the text of a file and hands it to the file system when closed:
// a written file replaces the old one only once complete, an appended one
// gets its text at the end. Lines end with CR LF.
class TextWriter {
 public:
  enum class Kind { kReplace, kAppend };
  TextWriter(FileSystem& fs, std::string name, Kind kind);
  TextWriter(TextWriter&&) = default;
  ~TextWriter();  // closes if still open (errors then go unreported)

  TextWriter& Write(std::string_view text) {
    text_.append(text);
    return *this;
  }
  TextWriter& Line(std::string_view text = {}) {
    text_.append(text);
    text_.append("\r\n");
    return *this;
  }
  // Throws IoFailure when the file cannot be written.
  void Close();

 private:
  FileSystem* fs_;
  std::string name_;
  Kind kind_;
  std::string text_;
  bool open_ = true;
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
