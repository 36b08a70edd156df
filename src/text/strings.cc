/*
 * Cuts, searches and parses short texts. The word and mark operations find positions on string
 * views and copy out a result at the end, so a limit may fall before the search or only on the
 * result, and the two give different answers. Number readers take a word off the text first and
 * then check its whole spelling, so a malformed word is consumed too. The Remove operations change
 * the caller's string, so successive calls read successive words.
 */
#include "text/strings.h"

#include <cstdlib>

namespace zelk {
namespace {

// Position of `piece` in `text`, npos when it does not occur or is empty.
size_t Find(std::string_view text, std::string_view piece) {
  // string_view::find would report an empty piece at position 0, so it is turned away first.
  if (piece.empty()) return std::string_view::npos;
  return text.find(piece);
}

// One past the last character that is not blank; 0 when there is none, so that callers cut the
// text to nothing.
size_t LastNonBlankEnd(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return end;
}

// LastWord of `text` without any cut.
std::string_view LastWordView(std::string_view text) {
  // The result is a view into the caller's characters and is valid only while they stay unchanged.
  text = text.substr(0, LastNonBlankEnd(text));
  size_t pos = text.size();
  while (pos > 0 && !IsBlank(text[pos - 1])) --pos;
  return text.substr(pos);
}

std::string KeepOnly(std::string_view text, bool (*keep)(char)) {
  std::string result;
  // The input limit applies before filtering: a wanted character at position 161 is lost even when
  // the result is still short.
  for (char c : Cut(text, kMediumText)) {
    if (keep(c)) result.push_back(c);
  }
  if (result.size() > kShortText) result.resize(kShortText);
  return result;
}

// Sign and digits only; fails outside [min_value, max_value].
std::optional<int32_t> ParseSignedDigits(std::string_view text,
                                         int64_t min_value,
                                         int64_t max_value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // A lone sign, like an empty text, has no digits.
  if (i == text.size()) return std::nullopt;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    magnitude = magnitude * 10 + (text[i] - '0');
    // One above max_value is let through because the negative range reaches one further:
    // 2147483648 must survive here to become -2147483648. Stopping at once also keeps the 64-bit
    // magnitude from overflowing on long digit strings, while leading zeros cost nothing.
    if (magnitude > max_value + 1) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  // Settles the value that the loop let through: 2147483648 without a minus sign fails here.
  if (value < min_value || value > max_value) return std::nullopt;
  return static_cast<int32_t>(value);
}

bool IsRealNumber(std::string_view text) {
  size_t i = 0;
  // Moves the shared position i over a run of digits and returns its length, possibly 0.
  auto digits = [&] {
    size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa_digits = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa_digits += digits();
  }
  // Digits on either side of the point count together, so ".5" and "7." pass while "." does not.
  if (mantissa_digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  // Leftover characters mean failure: "1,5" stops at the comma.
  return i == text.size();
}

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Plain ASCII ranges, independent of the locale; bytes of a UTF-8 character such as é stay as
    // they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

void TrimLeft(std::string& text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  text.erase(0, start);
}

void TrimRight(std::string& text) { text.resize(LastNonBlankEnd(text)); }

bool Contains(std::string_view text, std::string_view piece) {
  return Find(Cut(text, kMediumText), Cut(piece, kShortText)) !=
         std::string_view::npos;
}

std::string TextAfter(std::string_view text, std::string_view piece) {
  const size_t pos = Find(text, piece);
  if (pos == std::string_view::npos) return {};
  // The search runs over the full text; only the result is cut.
  return std::string(Cut(text.substr(pos + piece.size()), kLongText));
}

std::string TextBefore(std::string_view text, std::string_view piece) {
  const size_t pos = Find(text, piece);
  if (pos == std::string_view::npos) return {};
  return std::string(Cut(text.substr(0, pos), kLongText));
}

std::string TextBetween(std::string_view text, std::string_view start_mark,
                        std::string_view end_mark) {
  text = Cut(text, kMediumText);
  start_mark = Cut(start_mark, kShortText);
  end_mark = Cut(end_mark, kShortText);
  if (!start_mark.empty()) {
    const size_t pos = text.find(start_mark);
    if (pos == std::string_view::npos) return {};
    // Dropping the start mark first means the end mark is looked for only behind it, so equal
    // marks need two occurrences.
    text.remove_prefix(pos + start_mark.size());
  }
  if (!end_mark.empty()) {
    const size_t pos = text.find(end_mark);
    if (pos == std::string_view::npos) return {};
    text = text.substr(0, pos);
  }
  return std::string(Cut(text, kShortText));
}

std::string FirstWord(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return std::string(Cut(text.substr(start, end - start), kShortText));
}

std::string RemoveFirstWord(std::string& text) {
  // Line ends become blanks across the whole text, not just up to the word, so later calls see
  // them as separators too.
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  size_t end = start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  std::string word(Cut(std::string_view(text).substr(start, end - start),
                       kShortText));
  if (end >= text.size()) {
    text.clear();
  } else {
    // end is the blank that closed the word. Further blanks stay: "B  C" leaves " C".
    text.erase(0, end + 1);
  }
  return word;
}

std::string LastWord(std::string_view text) {
  return std::string(Cut(LastWordView(text), kShortText));
}

std::string RemoveLastWord(std::string& text) {
  TrimRight(text);
  const std::string_view word = LastWordView(text);
  // Copied before the resize below, since word points into text.
  std::string result(Cut(word, kShortText));
  // Measured with the uncut word, so one longer than 80 characters is still removed whole.
  const size_t word_start = text.size() - word.size();
  text.resize(word_start == 0 ? 0 : word_start - 1);
  return result;
}

int32_t NumberAfter(std::string_view text, std::string_view marker) {
  return ParseWholeNumber(FirstWord(TextAfter(text, marker))).value_or(0);
}

int32_t RemoveFirstInteger(std::string& text) {
  return ParseWholeNumber(RemoveFirstWord(text)).value_or(0);
}

double RemoveFirstReal(std::string& text) {
  const std::string word = RemoveFirstWord(text);
  // strtod alone would also accept "inf", "nan" and "0x10", and would read "12X" as 12.
  if (!IsRealNumber(word)) return 0.0;
  return std::strtod(word.c_str(), nullptr);
}

std::string LettersOnly(std::string_view text) {
  return KeepOnly(text, [](char c) { return IsUpperLetter(c); });
}

std::string DigitsOnly(std::string_view text) {
  return KeepOnly(text, [](char c) { return IsDigit(c); });
}

bool ContainsDigit(std::string_view text) {
  for (char c : text) {
    if (IsDigit(c)) return true;
  }
  return false;
}

bool ContainsLetter(std::string_view text) {
  for (char c : text) {
    if (IsLetter(c)) return true;
  }
  return false;
}

bool AllDigits(std::string_view text) {
  // Without this the loop would find nothing wrong with an empty text.
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

bool IsGridSquare(std::string_view text) {
  // Checked first, so that the indexing below stays inside the text.
  if (text.size() != 4 && text.size() != 6) return false;
  auto field_letter = [](char c) {
    return (c >= 'A' && c <= 'R') || (c >= 'a' && c <= 'r');
  };
  return field_letter(text[0]) && field_letter(text[1]) && IsDigit(text[2]) &&
         IsDigit(text[3]);
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  return ParseSignedDigits(text, INT32_MIN, INT32_MAX);
}

std::optional<int32_t> ParseTypedInteger(std::string_view text,
                                         bool sixteen_bit) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  text.remove_prefix(start);
  // Only leading blanks were skipped; a trailing one reaches the digit check and fails.
  return sixteen_bit ? ParseSignedDigits(text, INT16_MIN, INT16_MAX)
                     : ParseSignedDigits(text, INT32_MIN, INT32_MAX);
}

}  // namespace zelk
