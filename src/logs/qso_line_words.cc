#include "logs/qso_line_words.h"

#include "text/strings.h"

namespace zelk {

size_t PrepareLogLine(std::string_view raw, std::string& line) {
  raw = raw.substr(0, kMediumText);
  size_t start = 0;
  while (start < raw.size() && IsBlank(raw[start])) ++start;
  line.assign(raw.substr(start));
  for (char& c : line) {
    if (c >= 'a' && c <= 'z') {
      c = char(c - 'a' + 'A');
    } else if (c & 0x80) {
      const unsigned char u = static_cast<unsigned char>(c);
      if (u == 237 || u == 216) c = '0';
      else if (u == 255) c = ' ';
    }
  }
  return start;
}

bool IsQSOLine(std::string_view line) { return TakeWord(line) == "QSO:"; }

bool IsSkippedWord(std::string_view w) {
  if (w == "*" || w == "ON" || w == "OFF") return true;
  return w.find('/') != std::string_view::npos && !ContainsDigit(w) &&
         (w.find("ON") != std::string_view::npos ||
          w.find("OFF") != std::string_view::npos);
}

}  // namespace zelk
