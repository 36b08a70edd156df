/*
 * Growing and quoting of CsvText, plus a single row built through it.
 */
#include "text/csv.h"

#include <algorithm>

namespace zelk {

std::string CsvText::Take() {
  text_.resize(used_);
  used_ = 0;
  row_start_ = 0;
  return std::move(text_);
}

void CsvText::Grow(size_t bytes) {
  text_.resize(std::max({text_.size() * 2, used_ + bytes, size_t{256}}));
}

char* CsvText::Quoted(char* at, std::string_view text) {
  *at++ = '"';
  for (char c : text) {
    // Doubling gives at most 2n + 2 bytes, so Field's 2n + 3 also holds the comma.
    if (c == '"') *at++ = '"';
    *at++ = c;
  }
  *at++ = '"';
  return at;
}

std::string CsvRow(const std::vector<std::string>& fields) {
  CsvText row;
  for (const std::string& field : fields) row.Field(field);
  return row.End().Take();
}

}  // namespace zelk
