#include "text/csv.h"

#include <algorithm>

namespace zelk {

std::string CsvText::Take() {
  text_.resize(used_);
  used_ = 0;
  in_row_ = false;
  return std::move(text_);
}

void CsvText::Grow(size_t bytes) {
  text_.resize(std::max({text_.size() * 2, used_ + bytes, size_t{256}}));
}

CsvText& CsvText::Quoted(std::string_view text) {
  char* at = Room(text.size() * 2 + 2);
  char* const start = at;
  *at++ = '"';
  for (char c : text) {
    if (c == '"') *at++ = '"';
    *at++ = c;
  }
  *at++ = '"';
  used_ += size_t(at - start);
  return *this;
}

std::string CsvRow(const std::vector<std::string>& fields) {
  CsvText row;
  for (const std::string& field : fields) row.Field(field);
  return row.End().Take();
}

}  // namespace zelk
