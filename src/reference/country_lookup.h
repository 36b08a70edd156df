// Call sign to country, ITU zone and continent, searched in the country
// table: the longest listed prefix of the call wins, and among records of one
// prefix the earlier country entry of the file.
//
// Fixed rules of the program's own: maritime mobile (MM/...) has no country;
// the United States call blocks KC4, KC6, KG4 and KA2 resolve through the
// stand-in calls K2XQZ, K4XQZ and K6XQZ; a country whose primary prefix
// holds "*" is passed over by GetCountry (4U1V counts as OE); the ITU zone of
// ten large countries follows the call district.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reference/country_table.h"

namespace zelk {

inline constexpr int16_t NoCountry = -1;

// The country index of the call, or NoCountry. With `standardise` the call
// is upper-cased and put through NormalizeCall first. A call equal (cut to
// 12) to that of the previous lookup gets the remembered answer, whatever
// the flag.
int16_t GetCountry(CountryTable& table, std::string_view call,
                   bool standardise);

// GetCountry's standardised answer for the call when no previous lookup
// decides it: the table alone, so any thread may ask while nobody changes
// the table.
int16_t StandardCountry(const CountryTable& table, std::string_view call);

// GetCountry(table, call, true) when StandardCountry(table, call) is known
// already: the previous lookup's answer for the same call still wins, and
// the call becomes the previous lookup.
int16_t GetCountryKnowing(CountryTable& table, std::string_view call, int16_t standard);

// The ITU zone of the call, or -1 when no prefix of it is known.
int16_t GetITUZone(const CountryTable& table, std::string_view call);

// The continent of the call; UnknownContinent when no prefix is known.
ContinentType GetContinent(const CountryTable& table, std::string_view call);
// The same without the table's memory of answers: what any thread may ask.
ContinentType ContinentOfCall(const CountryTable& table, std::string_view call);

// The country's primary prefix without a leading "*"; empty for an index
// outside the table.
std::string GetCountryID(const CountryTable& table, int index);

// The last digit of the call's part before the first "/".
std::optional<char> CallDistrictDigit(std::string_view call);

// The character after the last digit that is not the last character
// (of the part after the first "/", when the call holds one).
std::optional<char> CallDistrictLetter(std::string_view call);

}  // namespace zelk
