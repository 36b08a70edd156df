/*
 * Splits CSV text into rows in one pass that tracks whether it is inside quotes, then pairs the
 * fields of each row after the first by position with the first row's names.
 */
#include "csv_rows.h"

namespace zelk {
namespace {

// Every row's fields; quoted fields may hold commas, quotes and line ends.
std::vector<std::vector<std::string>> ReadRows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      // A moved-from string has an unspecified value, so it is cleared before the next field is
      // built.
      field.clear();
    } else if (c == '\n') {
      if (!field.empty() && field.back() == '\r') field.pop_back();
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
    } else {
      field += c;
    }
  }
  return rows;
}

}  // namespace

std::vector<CsvRecord> ReadCsvRecords(std::string_view text) {
  std::vector<std::vector<std::string>> rows = ReadRows(text);
  std::vector<CsvRecord> records;
  for (size_t r = 1; r < rows.size(); ++r) {
    CsvRecord record;
    // Stops at the shorter row: three names and two fields leave the third name out of the record.
    // A repeated name keeps its last field.
    for (size_t f = 0; f < rows[0].size() && f < rows[r].size(); ++f)
      record[rows[0][f]] = rows[r][f];
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace zelk
