#include "reference/seen_before.h"

#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/strings.h"

namespace zelk {
namespace {

bool SameFile(const FileStatus& a, const FileStatus& b) {
  return a.path == b.path && a.device == b.device && a.inode == b.inode &&
         a.size == b.size && a.modified == b.modified && a.changed == b.changed;
}

// Reads the file again unless it is the one the lines were taken from.
// False when the lines are not the whole file (it exists but could not be
// read): then nothing is kept for the next question.
bool Refresh(const FileSystem& fs, SeenTexts& seen) {
  const std::optional<FileStatus> now = fs.Status(kSeenBeforeFile);
  if (now && seen.file && SameFile(*now, *seen.file)) return true;
  seen = SeenTexts{};
  if (!now) return true;
  std::string bytes;
  if (!fs.ReadFile(kSeenBeforeFile, bytes)) return false;
  seen.file = now;
  for (const std::string& line : SplitLines(bytes)) seen.lines.emplace(Cut(line, kShortText));
  seen.last_line_ended = bytes.empty() || bytes.back() == '\n';
  return true;
}

}  // namespace

bool SeenBefore(FileSystem& fs, SeenTexts& seen, std::string_view text) {
  text = Cut(text, kShortText);
  const bool whole = Refresh(fs, seen);
  if (seen.lines.contains(std::string(text))) return true;
  TextWriter file = OpenTextAppend(fs, kSeenBeforeFile);
  // A last line without its line end must not swallow the new text.
  if (!seen.last_line_ended) file.Line();
  file.Line(text);
  file.Close();
  seen.lines.emplace(text);
  seen.last_line_ended = true;
  seen.file = whole ? fs.Status(kSeenBeforeFile) : std::nullopt;
  return false;
}

}  // namespace zelk
