/*
 * Recognises a continent code at the end of a text and takes it off, so that the caller can go on
 * with what remains.
 */
#include "reference/country_table.h"

#include "text/strings.h"

namespace zelk {

ContinentType ContinentFromText(std::string& text) {
  static constexpr std::pair<std::string_view, ContinentType> kNames[] = {
      {"NA", ContinentType::NorthAmerica}, {"SA", ContinentType::SouthAmerica},
      {"EU", ContinentType::Europe},       {"AF", ContinentType::Africa},
      {"AS", ContinentType::Asia},         {"OC", ContinentType::Oceania},
  };
  const std::string word = LastWord(text);
  // The text is changed only after a match, so an unknown last word stays for the caller.
  for (const auto& [name, continent] : kNames) {
    if (word == name) {
      RemoveLastWord(text);
      return continent;
    }
  }
  return ContinentType::UnknownContinent;
}

}  // namespace zelk
