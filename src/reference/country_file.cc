#include "reference/country_file.h"

#include <array>

#include "platform/exit.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "reference/country_file_search.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr size_t kLineLimit = 255;
constexpr size_t kPrimaryPrefixLength = 6;
constexpr size_t kPrefixLength = 7;

// The eight header fields. Each is the text before the next ":" with its
// trailing blanks removed; a field with no ":" after it is empty. Everything
// after the first ":" is upper-cased.
std::array<std::string, 8> HeaderFields(const std::string& line) {
  std::array<std::string, 8> fields;
  const size_t colon = line.find(':');
  fields[0] = line.substr(0, colon);
  TrimRight(fields[0]);
  std::string rest = UpperCase(line.substr(colon + 1));
  TrimLeft(rest);
  for (size_t i = 1; i < fields.size(); ++i) {
    const size_t end = rest.find(':');
    if (end == std::string::npos) continue;
    fields[i] = rest.substr(0, end);
    TrimRight(fields[i]);
    rest.erase(0, end + 1);
    TrimLeft(rest);
  }
  return fields;
}

// Removes `open`...`close` (to the end of the item when `close` is missing)
// and gives the text between them; nullopt when `open` does not occur.
std::optional<std::string> TakeBracket(std::string& item, char open,
                                       char close) {
  const size_t start = item.find(open);
  if (start == std::string::npos) return std::nullopt;
  const size_t end = item.find(close, start + 1);
  const size_t inner_end = end == std::string::npos ? item.size() : end;
  std::string inner = item.substr(start + 1, inner_end - start - 1);
  item.erase(start, end == std::string::npos ? std::string::npos
                                              : end - start + 1);
  return inner;
}

void AddPrefix(CountryTable& table, PrefixRec record) {
  if (record.prefix.size() > kPrefixLength) record.prefix.resize(kPrefixLength);
  if (record.prefix.empty()) return;
  const int list = PrefixListIndex(record.prefix[0]);
  if (list == 0) return;
  table.prefix_lists[size_t(list - 1)].push_back(std::move(record));
}

struct Entry {
  int16_t index;
  std::string primary_field;  // the header's field, before the 6-cut
  bool lists_primary = false;
};

void ReadItem(CountryTable& table, Entry& entry, std::string item) {
  PrefixRec record;
  record.country_index = entry.index;
  TakeBracket(item, '(', ')');  // the CQ zone, not used
  if (auto zone = TakeBracket(item, '[', ']'))
    record.itu_zone = uint8_t(ParseWholeNumber(*zone).value_or(0));
  TakeBracket(item, '<', '>');  // latitude/longitude, not used
  if (const size_t brace = item.find('{'); brace != std::string::npos) {
    std::string text = TakeBracket(item, '{', '}').value();
    record.continent = ContinentFromText(text);
    item.erase(brace);
  }
  if (SameNameIgnoringCase(item, entry.primary_field)) entry.lists_primary = true;
  record.prefix = std::move(item);
  AddPrefix(table, std::move(record));
}

// One prefix line. An item runs to the next ","; the last one of the line
// to the ";" (the rest is dropped) or, with neither, to the end of the line.
void ReadPrefixLine(CountryTable& table, Entry& entry, std::string_view line) {
  std::string rest = UpperCase(line);
  TrimLeft(rest);
  while (!rest.empty()) {
    size_t end = rest.find(',');
    size_t next = end + 1;
    if (end == std::string::npos) {
      end = rest.find(';');
      next = rest.size();
    }
    ReadItem(table, entry, rest.substr(0, end));
    rest.erase(0, next);
  }
}

bool EndsEntry(std::string_view line) {
  return !line.empty() && line.back() == ';';
}

bool IsRemainingMults(std::string_view line) {
  std::string text(line);
  TrimLeft(text);
  return UpperCase(text).find("REMAINING MULTS") != std::string::npos;
}

[[noreturn]] void TooManyCountries(Notices& notices) {
  notices.Error("Too many entries found in country file!");
  notices.Line("Maximum countries = " +
               std::to_string(CountryTable::kCountryRoom));
  throw ProgramExit{kExitStopped};
}

void BuildIndex(CountryTable& table) {
  for (const auto& list : table.prefix_lists)
    for (uint32_t i = 0; i < list.size(); ++i)
      table.prefix_index[list[i].prefix].push_back(i);
}

}  // namespace

void ReadCountryFile(Notices& notices, const std::vector<std::string>& lines,
                     const std::string& file_name, CountryTable& table) {
  table = CountryTable{};
  table.file_name = file_name;
  size_t at = 0;
  while (at < lines.size()) {
    const std::string line = lines[at++].substr(0, kLineLimit);
    if (IsRemainingMults(line)) break;
    if (line.find(':') == std::string::npos) continue;
    if (table.countries.size() + 1 >= CountryTable::kCountryRoom)
      TooManyCountries(notices);
    const std::array<std::string, 8> fields = HeaderFields(line);
    CountryRec country;
    country.itu_zone = uint8_t(ParseWholeNumber(fields[2]).value_or(0));
    std::string continent_text = fields[3];
    country.continent = ContinentFromText(continent_text);
    country.primary_prefix = fields[7].substr(0, kPrimaryPrefixLength);
    Entry entry{int16_t(table.countries.size()), fields[7]};
    table.countries.push_back(country);
    // The prefix lines; the end of the file also ends the entry.
    while (at < lines.size()) {
      const std::string prefix_line = lines[at++].substr(0, kLineLimit);
      ReadPrefixLine(table, entry, prefix_line);
      if (EndsEntry(prefix_line)) break;
    }
    if (!entry.lists_primary)
      AddPrefix(table, {country.primary_prefix, entry.index, country.continent,
                        country.itu_zone});
  }
  BuildIndex(table);
  notices.Line("There were " + std::to_string(table.countries.size()) +
               " countries loaded in from " + file_name);
}

bool LoadCountryTable(Notices& notices, const std::vector<std::filesystem::path>& places,
                      CountryTable& table) {
  table = CountryTable{};
  std::string directory = FindFileDirectory(places, kCountryFile);
  FileSystem place(directory.empty() ? "/" : directory);
  const auto path = place.Find(kCountryFile);
  std::vector<std::string> lines;
  if (!path || !OpenTextRead(place, path->filename().string(), lines))
    return false;
  ReadCountryFile(notices, lines, path->string(), table);
  return true;
}

}  // namespace zelk
