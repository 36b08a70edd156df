// Comma-separated rows as spreadsheets and scripts read them (RFC 4180).
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// A text of rows written in place, for tables of many rows: each field is
// copied straight to the end of one growing buffer. The fields of a row are
// parted by commas and the row ends with CR LF. A field holding a comma, a
// double quote, a CR or a LF is put in double quotes, each double quote in
// it doubled; every other field is written as it is.
class CsvText {
 public:
  void Reserve(size_t bytes) { Room(bytes); }
  CsvText& Field(std::string_view text) {
    // Copied as it is while looking for a character that needs the quotes.
    char* at = Room(2 * text.size() + 3);
    bool quote = false;
    for (char c : text) {
      quote |= kNeedsQuotes[uint8_t(c)];
      *at++ = c;
    }
    if (quote) [[unlikely]]
      at = Quoted(at - text.size(), text);
    return Comma(at);
  }
  CsvText& Field(int64_t number) {
    char* at = Room(21);
    return Comma(std::to_chars(at, at + 20, number).ptr);
  }
  // Fields already written, each followed by its comma (by another CsvText,
  // or constant ones), copied as they are.
  CsvText& Fields(std::string_view written) {
    char* at = Room(written.size());
    written.copy(at, written.size());
    used_ += written.size();
    return *this;
  }
  // Ends the row: CR LF in place of the comma after its last field.
  CsvText& End() {
    char* at = Room(2);
    if (used_ > row_start_) --at;
    at[0] = '\r';
    at[1] = '\n';
    used_ = size_t(at + 2 - text_.data());
    row_start_ = used_;
    return *this;
  }
  // The length of the text so far.
  size_t Size() const { return used_; }
  // The text so far; this is left empty.
  std::string Take();

 private:
  static constexpr std::array<bool, 256> kNeedsQuotes = [] {
    std::array<bool, 256> needs{};
    for (char c : {',', '"', '\r', '\n'}) needs[uint8_t(c)] = true;
    return needs;
  }();
  // Room for `bytes` more at the end of the text.
  char* Room(size_t bytes) {
    if (text_.size() - used_ < bytes) [[unlikely]]
      Grow(bytes);
    return text_.data() + used_;
  }
  // The comma after a field that ends at `at`.
  CsvText& Comma(char* at) {
    *at++ = ',';
    used_ = size_t(at - text_.data());
    return *this;
  }
  void Grow(size_t bytes);
  // `text` quoted at `at`; where it ends.
  static char* Quoted(char* at, std::string_view text);

  std::string text_;  // the first used_ bytes are the text, the rest room
  size_t used_ = 0;
  size_t row_start_ = 0;  // where the row being written starts
};

// One row of the fields given, as CsvText writes it.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace zelk
