// General text operations: trimming, words, marks, numbers.
//
// Texts are short; each operation cuts over-long input or results silently to
// the limit stated at it (80 when nothing else is said). "Blank" means a space
// or a tab. An empty piece or mark never "occurs" in a text (as Pascal's Pos).
#ifndef ZELK_TEXT_STRINGS_H_
#define ZELK_TEXT_STRINGS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

inline constexpr size_t kShortText = 80;
inline constexpr size_t kMediumText = 160;
inline constexpr size_t kLongText = 255;

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLetter(char c) {
  return IsUpperLetter(c) || (c >= 'a' && c <= 'z');
}

// The first `limit` characters of `text` (all of it when shorter).
inline std::string_view Cut(std::string_view text, size_t limit) {
  return text.substr(0, limit);
}

// a-z become A-Z, every other character is kept. No length limit.
std::string UpperCase(std::string_view text);

// Remove leading / trailing blanks in place.
void TrimLeft(std::string& text);
void TrimRight(std::string& text);

// True when `piece` (cut to 80) occurs in `text` (cut to 160).
bool Contains(std::string_view text, std::string_view piece);

// Everything after the first occurrence of `piece`; empty when it does not
// occur. Result up to 255 characters.
std::string TextAfter(std::string_view text, std::string_view piece);

// Everything before the first occurrence of `piece`; empty when it does not
// occur (or occurs at the start). Result up to 255 characters.
std::string TextBefore(std::string_view text, std::string_view piece);

// Text cut to 160, marks to 80. An empty start mark means from the start, an
// empty end mark to the end; a non-empty mark that does not occur gives an
// empty result. Result up to 80 characters.
std::string TextBetween(std::string_view text, std::string_view start_mark,
                        std::string_view end_mark);

// The first run of non-blank characters (up to 80); empty when all blank.
std::string FirstWord(std::string_view text);

// Turns CR and LF in `text` into spaces, returns FirstWord and deletes from
// `text` everything up to and including the one blank that ends the word
// (`text` becomes empty when the word runs to the end or there is no word).
std::string RemoveFirstWord(std::string& text);

// Trailing blanks ignored; everything after the last remaining blank, or the
// whole trimmed text when it holds no blank. Result up to 80 characters.
std::string LastWord(std::string_view text);

// Trims trailing blanks off `text`, returns its LastWord and leaves in `text`
// what stands before the last blank (empty when it holds no blank).
std::string RemoveLastWord(std::string& text);

// RemoveFirstWord, then the word as a whole number (ParseWholeNumber); 0 when
// it is not a number or there is no word.
int32_t RemoveFirstInteger(std::string& text);

// RemoveFirstWord, then the word as a decimal floating-point number
// ([sign] digits [. digits] [E [sign] digits], at least one digit before the
// exponent); 0 when it is not a number or there is no word.
double RemoveFirstReal(std::string& text);

// Keeps only A-Z (capitals) / only 0-9, in order. Input cut to 160, result
// cut to 80.
std::string LettersOnly(std::string_view text);
std::string DigitsOnly(std::string_view text);

bool ContainsDigit(std::string_view text);   // any 0-9
bool ContainsLetter(std::string_view text);  // any letter of either case
bool AllDigits(std::string_view text);       // not empty and only 0-9

// True for "/", 0-9 and A-Z.
constexpr bool IsCallChar(char c) {
  return c == '/' || IsDigit(c) || IsUpperLetter(c);
}

// 4 or 6 characters; the first two letters A-R of either case, the third and
// fourth digits; characters 5 and 6 are not examined.
bool IsGridSquare(std::string_view text);

// A whole number as read from a file: an optional sign and decimal
// digits only, nothing else (no blanks). Anything else, or a value outside 32
// bits, gives nullopt; use value_or(0) for "0 when not a number".
std::optional<int32_t> ParseWholeNumber(std::string_view text);

// The first word after the first occurrence of `marker` as a whole number
// (ParseWholeNumber); 0 when it is not one or the marker does not occur.
int32_t NumberAfter(std::string_view text, std::string_view marker);

// A typed answer (AskInteger): leading blanks and a sign allowed, then decimal
// digits only. An empty line, a trailing blank, any other character, or a
// value outside the type (16 bits when `sixteen_bit`, else 32) gives nullopt.
std::optional<int32_t> ParseTypedInteger(std::string_view text,
                                         bool sixteen_bit);

}  // namespace zelk

#endif  // ZELK_TEXT_STRINGS_H_
