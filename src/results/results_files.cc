/*
 * Turns the rows into the text of a CSV table and of a JSON array of objects, both in memory. Each
 * walks ResultColumns for every row and chooses the form by the cell's kind, not the column's, so
 * a missing value can appear in a column of any kind.
 */
#include "results/results_files.h"

#include <cstdio>

#include "results/result_columns.h"
#include "text/csv.h"

namespace zelk {

std::string ResultsCsv(const std::vector<StationRow>& rows) {
  CsvText csv;
  for (const ResultColumn& column : ResultColumns()) csv.Field(column.name);
  csv.End();
  for (const StationRow& row : rows) {
    for (const ResultColumn& column : ResultColumns()) {
      const Cell cell = column.cell(row);
      switch (cell.kind) {
        // An empty field is still written, or the later values would move one column to the left.
        case Cell::Kind::kEmpty: csv.Field(""); break;
        case Cell::Kind::kInteger: csv.Field(int64_t(cell.integer)); break;
        case Cell::Kind::kReal: csv.Field(RealText(cell.real)); break;
        case Cell::Kind::kText: csv.Field(cell.text); break;
      }
    }
    csv.End();
  }
  return csv.Take();
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      // The cast matters: where char is signed, the bytes of UTF-8 letters are negative and would
      // count as control characters. They are copied unchanged.
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string ResultsJson(const std::vector<StationRow>& rows) {
  std::string json = "[";
  for (size_t i = 0; i < rows.size(); ++i) {
    json += i == 0 ? "\n  {" : ",\n  {";
    bool first = true;
    for (const ResultColumn& column : ResultColumns()) {
      const Cell cell = column.cell(rows[i]);
      json += first ? "" : ", ";
      first = false;
      json += JsonString(column.name) + ": ";
      switch (cell.kind) {
        case Cell::Kind::kEmpty: json += "null"; break;
        case Cell::Kind::kInteger: json += std::to_string(cell.integer); break;
        case Cell::Kind::kReal: json += RealText(cell.real); break;
        case Cell::Kind::kText: json += JsonString(cell.text); break;
      }
    }
    json += "}";
  }
  // No rows give "[]" on one line, as no line break was written after the bracket.
  return json + (rows.empty() ? "]\n" : "\n]\n");
}

}  // namespace zelk
