/*
 * Reads the valid QSO figure back out of a report's text.
 */
#include "report/valid_qsos.h"

#include "platform/text_file.h"
#include "report/report_texts.h"
#include "text/strings.h"

namespace zelk {

int32_t ValidQSOsIn(const std::vector<std::string>& lines) {
  for (const std::string& full : lines) {
    const std::string_view line = Cut(full, kLongText);
    if (line.find(kValidQSOs) != std::string_view::npos) return NumberAfter(line, "=");
  }
  return 0;
}

int32_t ReadValidQSOs(const FileSystem& fs, std::string_view path) {
  std::vector<std::string> lines;
  // A file that does not open gives 0 too, so callers cannot tell it from a real zero.
  return OpenTextRead(fs, path, lines) ? ValidQSOsIn(lines) : 0;
}

}  // namespace zelk
