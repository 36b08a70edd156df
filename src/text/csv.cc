#include "text/csv.h"

#include <charconv>

namespace zelk {
namespace {

bool NeedsQuotes(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

void CsvRowWriter::Separate() {
  if (!first_) out_ += ',';
  first_ = false;
}

CsvRowWriter& CsvRowWriter::Field(std::string_view text) {
  Separate();
  if (!NeedsQuotes(text)) {
    out_.append(text);
    return *this;
  }
  out_ += '"';
  for (char c : text) {
    if (c == '"') out_ += '"';
    out_ += c;
  }
  out_ += '"';
  return *this;
}

CsvRowWriter& CsvRowWriter::Field(int64_t number) {
  Separate();
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  return *this;
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  CsvRowWriter writer(row);
  for (const std::string& field : fields) writer.Field(field);
  writer.End();
  return row;
}

}  // namespace zelk
