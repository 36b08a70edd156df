/*
 * Splits a whole file's bytes into lines for reading, and gathers text in memory for writing. A
 * TextWriter hands its text to the FileSystem in Close, which the destructor calls if nobody has;
 * open_ keeps the text from being handed over twice. The writer holds the FileSystem by pointer,
 * so the FileSystem must outlive it.
 */
#include "platform/text_file.h"

#include <exception>
#include <utility>

#include "platform/exit.h"

namespace zelk {
namespace {

constexpr const char* kNoSuchFile = "No such file or directory";

}  // namespace

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one line end: "a\r\n\r\nb" gives "a", "" and "b". Without this skip each LF
    // would add an empty line.
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

bool OpenTextRead(const FileSystem& fs, std::string_view name,
                  std::vector<std::string>& lines) {
  std::string bytes;
  lines.clear();
  if (!fs.ReadFile(name, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

TextWriter::TextWriter(FileSystem& fs, std::string name, Kind kind)
    : fs_(&fs), name_(std::move(name)), kind_(kind), stops_at_start_(std::uncaught_exceptions()) {}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : TextBuffer(std::move(other)),
      fs_(other.fs_),
      name_(std::move(other.name_)),
      kind_(other.kind_),
      open_(std::exchange(other.open_, false)),
      stops_at_start_(other.stops_at_start_) {}

TextWriter::~TextWriter() {
  if (!open_) return;
  // Only an exception begun since the writer was made counts: one made during unwinding (count 1)
  // and destroyed at count 1 still writes.
  if (kind_ == Kind::kReplace && std::uncaught_exceptions() > stops_at_start_) return;
  try {
    Close();
  } catch (const IoFailure&) {
  }
}

void TextWriter::Close() {
  if (!open_) return;
  // Cleared before the write, so that the destructor does not try again after a Close that threw.
  open_ = false;
  if (kind_ == Kind::kReplace)
    fs_->WriteFile(name_, text_);
  else
    fs_->AppendFile(name_, text_);
}

std::optional<TextWriter> OpenTextWrite(FileSystem& fs, std::string_view name) {
  if (!fs.CanCreate(name)) return std::nullopt;
  return TextWriter(fs, std::string(name), TextWriter::Kind::kReplace);
}

TextWriter OpenTextAppend(FileSystem& fs, std::string_view name) {
  return TextWriter(fs, std::string(name), TextWriter::Kind::kAppend);
}

int CompareFileTimes(const FileSystem& fs, std::string_view first,
                     std::string_view second) {
  auto a = fs.ModificationTime(first);
  if (!a) throw IoFailure{std::string(first), "cannot read time stamp of file", kNoSuchFile};
  auto b = fs.ModificationTime(second);
  if (!b) throw IoFailure{std::string(second), "cannot read time stamp of file", kNoSuchFile};
  return *a > *b ? 2 : (*a < *b ? 0 : 1);
}

}  // namespace zelk
