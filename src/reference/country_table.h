// The country table read from CTY.DAT: one record per country entry, in file
// order (the position is the country index), and the prefixes of every
// country in 35 lists by first character ("1"-"9", "A"-"Z").
//
// The lists keep the order in which prefixes were added, so a search meets
// the records of earlier entries first. Beside them an index maps each prefix
// text to its records in list order; it gives exactly the records a walk of
// the list would meet, without the walk.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "reference/text_index.h"

namespace zelk {

enum class ContinentType : uint8_t {
  NorthAmerica, SouthAmerica, Europe, Africa, Asia, Oceania, UnknownContinent,
};

struct CountryRec {
  ContinentType continent = ContinentType::UnknownContinent;
  uint8_t itu_zone = 0;
  std::string primary_prefix;  // at most 6 characters, may begin with "*"
};

struct PrefixRec {
  std::string prefix;  // at most 7 characters, upper case
  int16_t country_index = -1;
  // Overrides: UnknownContinent / 0 mean that the country's value applies.
  ContinentType continent = ContinentType::UnknownContinent;
  uint8_t itu_zone = 0;
};

// The last GetCountry lookup: the call as given (cut to 12) and its answer.
struct LastLookup {
  std::string call;
  int16_t country = -1;
};

struct CountryTable {
  static constexpr size_t kCountryRoom = 510;  // at most 509 are loaded
  static constexpr int kListCount = 35;

  std::vector<CountryRec> countries;
  // List n (1 to 35) is prefix_lists[n - 1].
  std::array<std::vector<PrefixRec>, kListCount> prefix_lists;
  // Prefix text -> positions of its records in its list, in list order.
  TextIndex prefix_index;
  std::optional<LastLookup> last_lookup;  // nothing before the first lookup
  // What GetCountry's search gave each standardised call: the table does not
  // change once it is read (reading it again starts afresh).
  std::unordered_map<std::string, int16_t, TextHash, std::equal_to<>> standard_countries;
  // And what GetContinent gave each call.
  mutable std::unordered_map<std::string, ContinentType, TextHash, std::equal_to<>> continents;
  std::string file_name;  // the country file as opened; empty when none was read
};

// 1-9 for "1"-"9", 10-35 for "A"-"Z", 0 (no list) for anything else.
constexpr int PrefixListIndex(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 0;
}

// The records of one list (1 to 35).
inline const std::vector<PrefixRec>& PrefixList(const CountryTable& table,
                                                int list) {
  return table.prefix_lists[size_t(list - 1)];
}

// The records whose prefix is exactly `prefix`, as positions in the list of
// its first character; empty when there are none.
inline const std::vector<uint32_t>& RecordsWithPrefix(const CountryTable& table,
                                                      std::string_view prefix) {
  return PositionsOf(table.prefix_index, prefix);
}

// When the last blank-separated word of `text` is AS, AF, EU, OC, NA or SA,
// removes it and gives its continent; otherwise UnknownContinent and the
// text is unchanged.
ContinentType ContinentFromText(std::string& text);

}  // namespace zelk
