// Comma-separated rows as spreadsheets and scripts read them (RFC 4180).
#pragma once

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
    char* at = Separated(text.size() + 1);
    if (NeedsQuotes(text)) return Quoted(text);
    text.copy(at, text.size());
    used_ += text.size();
    return *this;
  }
  CsvText& Field(int64_t number) {
    char* at = Separated(24);
    used_ = size_t(std::to_chars(at, at + 24, number).ptr - text_.data());
    return *this;
  }
  // Ends the row.
  CsvText& End() {
    char* at = Room(2);
    at[0] = '\r';
    at[1] = '\n';
    used_ += 2;
    in_row_ = false;
    return *this;
  }
  // The text so far; this is left empty.
  std::string Take();

 private:
  static bool NeedsQuotes(std::string_view field) {
    for (char c : field)
      if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
  }
  // Room for `bytes` more at the end of the text.
  char* Room(size_t bytes) {
    if (text_.size() - used_ < bytes) Grow(bytes);
    return text_.data() + used_;
  }
  // The comma before a field but the first of its row, and room for
  // `bytes` more after it.
  char* Separated(size_t bytes) {
    char* at = Room(bytes + 1);
    if (in_row_) {
      *at++ = ',';
      ++used_;
    }
    in_row_ = true;
    return at;
  }
  void Grow(size_t bytes);
  CsvText& Quoted(std::string_view text);

  std::string text_;  // the first used_ bytes are the text, the rest room
  size_t used_ = 0;
  bool in_row_ = false;
};

// One row of the fields given, as CsvText writes it.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace zelk
