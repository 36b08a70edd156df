// Comma-separated rows as spreadsheets and scripts read them (RFC 4180).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The row's fields parted by commas, ended by CR LF. A field holding a
// comma, a double quote, a CR or a LF is put in double quotes, each double
// quote in it doubled; every other field is written as it is.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace zelk
