// The words of a Cabrillo QSO line as the conversion counts them: which
// word fills which field. The conversion reads the fields from them, and the
// hour shift finds the date and the time it moves, so both see one line the
// same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The word positions (from 1) of the fields of a QSO line; 0 for none.
struct FieldPositions {
  int8_t qso = 1, frequency = 2, mode = 3, date = 4, time = 5, sent_call = 6,
         sent_rst = 7, sent_exchange = 8, received_call = 9, received_rst = 10,
         received_exchange = 11;
};

// The line as the reader takes it, whole (wide columns keep their last
// fields): upper-cased, leading blanks and tabs removed, 237 and 216 turned into "0" and 255 into
// a blank. The result is the count of leading characters removed: a word at
// offset k of `line` stands at offset k + that count of `raw`.
size_t PrepareLogLine(std::string_view raw, std::string& line);

// Blanks and tabs, and CR / LF, which word removal treats as blanks.
constexpr bool IsWordSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Takes off the first word as RemoveFirstWord does: leading separators
// skipped, the whole word returned (not cut), and the text after the one
// separator that ends it left in `rest` (empty when the word runs to the
// end). Two separators at the end of a line thus give one empty last word.
inline std::string_view TakeWord(std::string_view& rest) {
  size_t start = 0;
  while (start < rest.size() && IsWordSeparator(rest[start])) ++start;
  size_t end = start;
  while (end < rest.size() && !IsWordSeparator(rest[end])) ++end;
  const std::string_view word = rest.substr(start, end - start);
  rest = end >= rest.size() ? std::string_view() : rest.substr(end + 1);
  return word;
}

// A prepared line whose first word is "QSO:".
bool IsQSOLine(std::string_view line);

// A prepared line that begins with a Cabrillo 2 or 3 header tag and a colon
// ("GRID-LOCATOR:", "CATEGORY-POWER:", "X-ANYTHING:"): never a QSO, never
// the continuation of one, never a problem.
bool IsHeaderLine(std::string_view line);

// "*", "ON", "OFF", and a text with "/", no digit and "ON" or "OFF": words
// that are not counted, so the fields after them keep their positions.
bool IsSkippedWord(std::string_view word);

// Words are compared cut to this length.
inline constexpr size_t kFieldWordLimit = 80;
// A QSO line whose words run out below this word number takes the next line
// as its continuation when that does not begin with "QSO:".
inline constexpr int kContinuationLimit = 15;

// One counted word of a QSO line.
struct FieldWord {
  int number = 0;         // from 1, compared with the FieldPositions
  std::string_view text;  // cut to 80 characters
  int part = 0;           // 0: the line itself; 1, 2, ...: its continuations
  size_t offset = 0;      // where the whole word begins in that prepared line
  size_t length = 0;      // the whole word's length
};

// Calls `take`(FieldWord) for each counted word of the prepared `line`, in
// order, until the words run out or the word at the "QSO:" position is not
// "QSO:". When the line is a QSO line (`qso_line`) and runs out below word
// 15, `more`(line) is called with the emptied view: it may set it to the
// next prepared line as a continuation (neither a QSO line nor a header line), whose words are then counted on; it
// must keep every earlier line in place until the walk ends.
template <class More, class Take>
void ForEachFieldWord(std::string_view line, const FieldPositions& at, bool qso_line,
                      More&& more, Take&& take) {
  const char* part_start = line.data();
  int part = 0;
  int n = 1;
  while (!line.empty()) {
    const std::string_view whole = TakeWord(line);
    const FieldWord word{n, whole.substr(0, kFieldWordLimit), part,
                         size_t(whole.data() - part_start), whole.size()};
    if (n == at.qso && word.text != "QSO:") return;
    if (line.empty() && n < kContinuationLimit && qso_line) {
      more(line);
      if (!line.empty()) {
        part_start = line.data();
        ++part;
      }
    }
    if (IsSkippedWord(word.text)) continue;
    take(word);
    ++n;
  }
}

// A word among the lines of a log: the line (an index), where the whole
// word begins in that line as stored, and the word as the reader sees it.
struct PlacedWord {
  size_t line = 0;
  size_t offset = 0;
  std::string text;
};

// The words a QSO line gives as its date and its time (either missing when
// its words run out first).
struct QSODateAndTime {
  std::optional<PlacedWord> date, time;
};

// Where the conversion takes the date and the time of lines[index] from:
// its words at the field positions, counted on into the lines that
// continue it. Nothing when lines[index] is not a QSO line.
std::optional<QSODateAndTime> FindDateAndTime(const std::vector<std::string>& lines,
                                              size_t index, const FieldPositions& at);

}  // namespace zelk
