/*
 * Splits a row in one pass over the text, with a flag for being inside quotes, where commas and
 * line ends are plain characters. The caller keeps `at` between calls and passes it back for the
 * next row; CsvColumnsNamed can then turn a header row into column positions.
 */
#include "text/csv_reader.h"

#include <array>

namespace zelk {
namespace {

// The characters that end an unquoted run.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> special{};
  for (char c : {',', '"', '\r', '\n'}) special[static_cast<unsigned char>(c)] = true;
  return special;
}();

}  // namespace

bool ReadCsvRow(std::string_view text, size_t& at, std::vector<std::string>& fields) {
  size_t count = 0;
  if (at >= text.size()) {
    fields.clear();
    return false;
  }
  const auto next_field = [&]() -> std::string& {
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    return field;
  };
  std::string* field = &next_field();
  bool quoted = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c != '"') {
        *field += c;
      } else if (at + 1 < text.size() && text[at + 1] == '"') {
        *field += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      field = &next_field();
    } else if (c == '\n' || (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
      // The break skips the loop's ++at, so the whole line end is stepped over here.
      at += c == '\r' ? 2 : 1;
      break;
    } else {
      // Unquoted runs are copied whole up to the next special character.
      size_t stop = at + 1;
      while (stop < text.size() && !kSpecial[static_cast<unsigned char>(text[stop])]) ++stop;
      field->append(text.substr(at, stop - at));
      // The loop's ++at then lands on the character at `stop`.
      at = stop - 1;
    }
  }
  // Drops strings left over from a longer row read before.
  fields.resize(count);
  return true;
}

std::vector<int> CsvColumnsNamed(const std::vector<std::string>& header,
                                 const std::vector<std::string_view>& names) {
  std::vector<int> columns;
  for (std::string_view name : names) {
    int found = -1;
    // The first of equal header names wins.
    for (size_t i = 0; i < header.size() && found < 0; ++i)
      if (header[i] == name) found = int(i);
    columns.push_back(found);
  }
  return columns;
}

}  // namespace zelk
