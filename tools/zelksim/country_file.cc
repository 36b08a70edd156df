/*
 * Turns the text of a country file into lookup tables and finds the place of a call in them.
 * ParseCountryFile alternates between header lines and the prefix lists below them, and AddItem
 * stores each entry with the values of its country, changed by the entry's own overrides. Locate
 * tries the full calls first and then ever shorter beginnings of the call. Where the entry names
 * no zone itself, the call area decides it for the United States and Canada.
 */
#include "country_file.h"

#include <cctype>
#include <cstdlib>

#include "text/callsign.h"

namespace zelksim {
namespace {

std::string Trim(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Empty parts are kept, and a separator at the end yields one more empty part: "a,,b" gives three
// parts and "a," gives two.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    parts.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

// Takes "open ... close" out of the item and returns what stood inside.
std::string TakeBracket(std::string& item, char open, char close) {
  size_t from = item.find(open);
  if (from == std::string::npos) return "";
  // The search starts behind the opening sign, so that a pair of equal signs such as "~" works as
  // well.
  size_t to = item.find(close, from + 1);
  if (to == std::string::npos) to = item.size() - 1;
  std::string inside = item.substr(from + 1, to - from - 1);
  item.erase(from, to - from + 1);
  return inside;
}

void AddItem(CountryFile& file, const Place& country, std::string item) {
  // Each call cuts one kind of bracket out of the item, until "DL9(14)[29]<50.0/10.0>" is down to
  // DL9 with zone 29. The contents of (), <> and ~~ are dropped.
  TakeBracket(item, '(', ')');
  std::string zone = TakeBracket(item, '[', ']');
  TakeBracket(item, '<', '>');
  std::string continent = TakeBracket(item, '{', '}');
  TakeBracket(item, '~', '~');
  item = Trim(item);
  if (item.empty()) return;
  Place place = country;
  if (!zone.empty()) {
    place.zone = std::atoi(zone.c_str());
    place.zone_listed = true;
  }
  if (!continent.empty()) place.continent = continent;
  // In both maps the first entry for a key stays and later ones are ignored, so plain_prefixes
  // gets no duplicates.
  if (item[0] == '=') {
    file.full_calls.emplace(item.substr(1), place);
  } else if (file.prefixes.emplace(item, place).second) {
    file.plain_prefixes.push_back(item);
  }
}

// The last digit before any "/", as the country lookup reads call areas.
int DistrictDigit(std::string_view call) {
  call = call.substr(0, call.find('/'));
  for (size_t i = call.size(); i-- > 0;) {
    if (std::isdigit(static_cast<unsigned char>(call[i]))) return call[i] - '0';
  }
  return -1;
}

// The United States and Canada span several zones by call area.
int DistrictZone(const Place& place, std::string_view call) {
  int digit = DistrictDigit(call);
  // Areas 1 to 4, 8 and 9 give zone 8, and so does a call without a digit.
  if (place.country == "K") {
    if (digit == 0 || digit == 5) return 7;
    if (digit == 6 || digit == 7) return 6;
    return 8;
  }
  if (place.country == "VE") {
    // A 0 marks an area without a zone of its own, which falls back to the zone of the country.
    // Testing for digit >= 1 first keeps the -1 of a call without digits from being used as an
    // index.
    static constexpr int kZones[10] = {0, 9, 4, 4, 3, 3, 2, 2, 0, 9};
    if (digit >= 1 && kZones[digit] != 0) return kZones[digit];
  }
  return place.zone;
}

}  // namespace

CountryFile ParseCountryFile(std::string_view text) {
  CountryFile file;
  // Empty while a header line is awaited; set from the header until the ";" that ends its prefix
  // list.
  std::optional<Place> country;
  for (const std::string& line : Split(text, '\n')) {
    if (!country) {
      std::vector<std::string> fields = Split(line, ':');
      // Eight fields, each closed by a colon, split into nine parts, the last one empty. Shorter
      // lines are skipped.
      if (fields.size() < 9) continue;
      std::string prefix = fields[7];
      if (!prefix.empty() && prefix[0] == '*') prefix.erase(0, 1);
      if (prefix.empty()) continue;
      country = Place{prefix, std::atoi(fields[2].c_str()), fields[3]};
      // The primary prefix goes in first with the plain values of the country, so it is found even
      // if the list does not repeat it.
      AddItem(file, *country, prefix);
      continue;
    }
    // Split has already trimmed the line, so a CR cannot hide the ";".
    bool last = !line.empty() && line.back() == ';';
    for (const std::string& item : Split(last ? std::string_view(line).substr(0, line.size() - 1)
                                              : std::string_view(line), ',')) {
      AddItem(file, *country, item);
    }
    if (last) country.reset();
  }
  return file;
}

std::optional<Place> Locate(const CountryFile& file, std::string_view call) {
  if (auto exact = file.full_calls.find(call); exact != file.full_calls.end()) {
    return exact->second;
  }
  std::string normal = zelk::NormalizeCall(call);
  // Longest first: DL9AA meets the entry DL9 before the more general DL.
  for (size_t length = normal.size(); length > 0; --length) {
    auto found = file.prefixes.find(std::string_view(normal).substr(0, length));
    if (found == file.prefixes.end()) continue;
    Place place = found->second;
    if (!place.zone_listed) place.zone = DistrictZone(place, normal);
    return place;
  }
  return std::nullopt;
}

}  // namespace zelksim
