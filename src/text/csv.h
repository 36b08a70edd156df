// Comma-separated rows as spreadsheets and scripts read them (RFC 4180).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Appends one row to `out`: the fields parted by commas, then CR LF. A field
// holding a comma, a double quote, a CR or a LF is put in double quotes,
// each double quote in it doubled; every other field is written as it is.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(std::string& out) : out_(out) {}
  CsvRowWriter& Field(std::string_view text);
  CsvRowWriter& Field(int64_t number);
  void End() { out_.append("\r\n"); }

 private:
  void Separate();
  std::string& out_;
  bool first_ = true;
};

// One row of the fields given, as CsvRowWriter writes it.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace zelk
