// Reads back the CSV tables of verdicts\ (RFC 4180): each row a map from the
// header row's names to its fields.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

using CsvRecord = std::map<std::string, std::string>;

// The rows after the header; empty for an empty text.
std::vector<CsvRecord> ReadCsvRecords(std::string_view text);

}  // namespace zelk
