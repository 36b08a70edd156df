/*
 * Puts raw log lines into a prepared form, tells QSO and header lines from the rest, and finds
 * where a QSO line's date and time stand in the stored text. The classifiers compare upper-case
 * text exactly, so they need the output of PrepareLogLine. FindDateAndTime prepares further lines
 * only when ForEachFieldWord asks for a continuation, then maps each word back to its stored line.
 */
#include "logs/qso_line_words.h"

#include <deque>

#include "text/strings.h"

namespace zelk {

size_t PrepareLogLine(std::string_view raw, std::string& line) {
  size_t start = 0;
  while (start < raw.size() && IsBlank(raw[start])) ++start;
  line.assign(raw.substr(start));
  // Every change swaps one character for one, so offsets differ from `raw` only by the trimmed
  // front.
  for (char& c : line) {
    if (c >= 'a' && c <= 'z') {
      c = char(c - 'a' + 'A');
    } else if (c & 0x80) {
      // Where plain char is signed, byte 237 reads as -19 and would match neither constant without
      // the cast.
      const unsigned char u = static_cast<unsigned char>(c);
      if (u == 237 || u == 216) c = '0';
      else if (u == 255) c = ' ';
    }
  }
  return start;
}

bool IsQSOLine(std::string_view line) { return TakeWord(line) == "QSO:"; }

namespace {

constexpr std::string_view kHeaderTags[] = {
    "ADDRESS", "ADDRESS-CITY", "ADDRESS-STATE-PROVINCE", "ADDRESS-POSTALCODE",
    "ADDRESS-COUNTRY", "CALLSIGN", "CATEGORY", "CERTIFICATE", "CLAIMED-SCORE", "CLUB",
    "CONTEST", "CREATED-BY", "DEBUG", "EMAIL", "END-OF-LOG", "GRID-LOCATOR",
    "IOTA-ISLAND-NAME", "LOCATION", "NAME", "OFFTIME", "OPERATORS", "SOAPBOX",
    "START-OF-LOG"};

}  // namespace

bool IsHeaderLine(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  // The tag ends at the first colon and may hold no separator: "NAME: X" is a header line, "MY
  // NAME: X" is not.
  const std::string_view tag = line.substr(0, colon);
  for (char c : tag)
    if (IsWordSeparator(c)) return false;
  if (tag.starts_with("CATEGORY-") || (tag.starts_with("X-") && tag.size() > 2)) return true;
  for (std::string_view known : kHeaderTags)
    if (tag == known) return true;
  return false;
}

bool IsSkippedWord(std::string_view w) {
  if (w == "*" || w == "ON" || w == "OFF") return true;
  // "ON/OFF" is skipped, but "2006/07/08" has digits and is counted.
  return w.find('/') != std::string_view::npos && !ContainsDigit(w) &&
         (w.find("ON") != std::string_view::npos ||
          w.find("OFF") != std::string_view::npos);
}

std::optional<QSODateAndTime> FindDateAndTime(const std::vector<std::string>& lines,
                                              size_t index, const FieldPositions& at) {
  // The prepared line of each part of the QSO (a deque keeps each in place)
  // and the characters its preparation took off the front.
  std::deque<std::string> parts(1);
  std::vector<size_t> removed{PrepareLogLine(lines[index], parts[0])};
  if (!IsQSOLine(parts[0])) return std::nullopt;
  const auto continuation = [&](std::string_view& line) {
    // Only accepted lines enter `parts`, so its size is the distance to the next candidate. A
    // refused line leaves the view empty, which ends the walk.
    const size_t next = index + parts.size();
    if (next >= lines.size()) return;
    std::string prepared;
    const size_t front = PrepareLogLine(lines[next], prepared);
    if (prepared.empty() || IsQSOLine(prepared) || IsHeaderLine(prepared)) return;
    line = parts.emplace_back(std::move(prepared));
    removed.push_back(front);
  };
  QSODateAndTime found;
  const auto place = [&](const FieldWord& w) {
    // For "  2006-07-08 1200" two blanks were removed, so the time at prepared offset 11 is
    // reported at 13.
    return PlacedWord{index + size_t(w.part), removed[size_t(w.part)] + w.offset,
                      parts[size_t(w.part)].substr(w.offset, w.length)};
  };
  ForEachFieldWord(parts[0], at, true, continuation, [&](const FieldWord& w) {
    // Word numbers start at 1, so a position of 0 never matches.
    if (w.number == at.date) found.date = place(w);
    if (w.number == at.time) found.time = place(w);
  });
  return found;
}

}  // namespace zelk
