#include "reference/country_lookup.h"

#include "reference/district_zones.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

bool StartsWith(std::string_view s, std::string_view head) {
  return s.substr(0, head.size()) == head;
}

// KC4 calls longer than 3 characters, and KC6 / KG4 calls longer than 3
// that are not of 5 characters, stand for United States call blocks.
bool IsSpecialBlock(std::string_view s) {
  if (s.size() <= 3) return false;
  if (StartsWith(s, "KC4")) return true;
  return (StartsWith(s, "KC6") || StartsWith(s, "KG4")) && s.size() != 5;
}

// The six-character blocks, for GetCountry and GetITUZone only.
void ReplaceSixCharacterBlock(std::string& s) {
  if (s.size() != 6) return;
  if (StartsWith(s, "KA2")) s = "K2XQZ";
  else if (StartsWith(s, "KC6")) s = "K6XQZ";
}

// Once a special call is trimmed to 3 or 4 characters it becomes its block's
// stand-in call.
void ReplaceTrimmedBlock(std::string& s) {
  if (s.size() != 3 && s.size() != 4) return;
  if (StartsWith(s, "KC4") || StartsWith(s, "KG4")) s = "K4XQZ";
  else if (StartsWith(s, "KC6")) s = "K6XQZ";
}

// The prefix search: the records of S, then of S shortened by one character
// at a time, each in list order, until `rule` gives a result.
template <typename Rule>
auto SearchPrefixes(const CountryTable& table, std::string s, bool special,
                    Rule rule) -> decltype(rule(std::declval<const PrefixRec&>())) {
  if (s.empty()) return std::nullopt;
  const int list_number = PrefixListIndex(s[0]);
  if (list_number == 0) return std::nullopt;
  const std::vector<PrefixRec>& list = PrefixList(table, list_number);
  while (!s.empty()) {
    for (uint32_t i : RecordsWithPrefix(table, s))
      if (auto result = rule(list[i])) return result;
    s.pop_back();
    if (special) ReplaceTrimmedBlock(s);
  }
  return std::nullopt;
}

std::string Prepared(std::string_view call) {
  return NormalizeCall(UpperCase(CutCall(call)));
}

// GetCountry's search. A country whose primary prefix holds "*" is passed
// over, except *4U1V, which answers with the country of OE; inside that
// second search *4U1V is passed over too, so that a file listing OE under
// 4U1V cannot send the search round for ever.
int16_t SearchCountry(const CountryTable& table, std::string s,
                      bool vienna_is_oe) {
  if (StartsWith(s, "MM/")) return NoCountry;
  const bool special = IsSpecialBlock(s);
  ReplaceSixCharacterBlock(s);
  auto rule = [&](const PrefixRec& rec) -> std::optional<int16_t> {
    const std::string& primary =
        table.countries[size_t(rec.country_index)].primary_prefix;
    if (primary.find('*') == std::string::npos) return rec.country_index;
    if (vienna_is_oe && primary.find("4U1V") != std::string::npos)
      return SearchCountry(table, Prepared("OE"), false);
    return std::nullopt;
  };
  return SearchPrefixes(table, std::move(s), special, rule).value_or(NoCountry);
}

}  // namespace

int16_t GetCountry(CountryTable& table, std::string_view call,
                   bool standardise) {
  const std::string_view given = CutCall(call);
  if (table.last_lookup && table.last_lookup->call == given)
    return table.last_lookup->country;
  int16_t country;
  if (!standardise) {
    country = SearchCountry(table, std::string(given), true);
  } else if (auto known = table.standard_countries.find(given);
             known != table.standard_countries.end()) {
    country = known->second;
  } else {
    country = SearchCountry(table, Prepared(given), true);
    table.standard_countries.emplace(std::string(given), country);
  }
  table.last_lookup = LastLookup{std::string(given), country};
  return country;
}

int16_t StandardCountry(const CountryTable& table, std::string_view call) {
  return SearchCountry(table, Prepared(CutCall(call)), true);
}

int16_t GetCountryKnowing(CountryTable& table, std::string_view call, int16_t standard) {
  const std::string_view given = CutCall(call);
  if (table.last_lookup && table.last_lookup->call == given) return table.last_lookup->country;
  table.last_lookup = LastLookup{std::string(given), standard};
  return standard;
}

int16_t GetITUZone(const CountryTable& table, std::string_view call) {
  std::string s = Prepared(call);
  const std::optional<char> digit = CallDistrictDigit(s);
  const std::optional<char> letter = CallDistrictLetter(s);
  const bool special = IsSpecialBlock(s);
  ReplaceSixCharacterBlock(s);
  auto rule = [&](const PrefixRec& rec) -> std::optional<int16_t> {
    if (rec.itu_zone != 0) return rec.itu_zone;
    const CountryRec& country = table.countries[size_t(rec.country_index)];
    return DistrictZone(GetCountryID(table, rec.country_index),
                        country.itu_zone, digit, letter);
  };
  return SearchPrefixes(table, std::move(s), special, rule).value_or(-1);
}

ContinentType GetContinent(const CountryTable& table, std::string_view call) {
  if (auto known = table.continents.find(call); known != table.continents.end())
    return known->second;
  const ContinentType continent = ContinentOfCall(table, call);
  table.continents.emplace(std::string(call), continent);
  return continent;
}

ContinentType ContinentOfCall(const CountryTable& table, std::string_view call) {
  std::string s = Prepared(call);
  const bool special = IsSpecialBlock(s);
  auto rule = [&](const PrefixRec& rec) -> std::optional<ContinentType> {
    if (rec.continent != ContinentType::UnknownContinent) return rec.continent;
    return table.countries[size_t(rec.country_index)].continent;
  };
  return SearchPrefixes(table, std::move(s), special, rule).value_or(ContinentType::UnknownContinent);
}

std::string GetCountryID(const CountryTable& table, int index) {
  if (index < 0 || size_t(index) >= table.countries.size()) return {};
  const std::string& primary = table.countries[size_t(index)].primary_prefix;
  return primary.find('*') == std::string::npos ? primary : primary.substr(1);
}

std::optional<char> CallDistrictDigit(std::string_view call) {
  call = CutCall(call);
  call = call.substr(0, call.find('/'));
  for (size_t i = call.size(); i > 0; --i)
    if (IsDigit(call[i - 1])) return call[i - 1];
  return std::nullopt;
}

std::optional<char> CallDistrictLetter(std::string_view call) {
  call = CutCall(call);
  if (const size_t slash = call.find('/'); slash != std::string_view::npos)
    return CallDistrictLetter(call.substr(slash + 1));
  if (call.size() < 2) return std::nullopt;
  for (size_t i = call.size() - 1; i > 0; --i)
    if (IsDigit(call[i - 1])) return call[i];
  return std::nullopt;
}

}  // namespace zelk
