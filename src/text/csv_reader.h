// Reading comma-separated rows back (RFC 4180), one row at a time, as
// CsvText writes them and spreadsheets save them: a quoted field may hold
// commas, doubled quotes and line ends; a row ends with CR LF or LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The fields of the row that starts at `at` (reusing the strings of
// `fields`), `at` moved past its line end. False, with no fields, at the
// end of the text; an empty line is a row of one empty field.
bool ReadCsvRow(std::string_view text, size_t& at, std::vector<std::string>& fields);

// The position of each name in a header row; -1 for a name it lacks.
std::vector<int> CsvColumnsNamed(const std::vector<std::string>& header,
                                 const std::vector<std::string_view>& names);

}  // namespace zelk
