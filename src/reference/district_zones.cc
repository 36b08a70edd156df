/*
 * Turns a country and the district digit and letter of a call into an ITU zone by fixed rules.
 * DistrictZone picks the country's rule; the two Russian ones have helpers that look at the digit
 * first and then, for some digits, at the letter.
 */
#include "reference/district_zones.h"

namespace zelk {
namespace {

using Key = std::optional<char>;

// A missing digit or letter is in no set, so it falls through to the last choice of a rule: K
// without a digit gives 8.
bool In(Key c, std::string_view set) {
  return c && set.find(*c) != std::string_view::npos;
}

struct LetterZone {
  std::string_view letters;
  int16_t zone;
};

// The zone of the first group holding the letter, else `otherwise`.
int16_t ByLetter(Key letter, std::initializer_list<LetterZone> groups,
                 int16_t otherwise) {
  for (const LetterZone& g : groups)
    if (In(letter, g.letters)) return g.zone;
  return otherwise;
}

// UA with 1 and Z gives 19, with 1 and no letter 29; with 4 and B no group matches and the
// country's zone stays.
int16_t EuropeanRussia(Key d, Key l, int16_t zone) {
  if (In(d, "1")) return ByLetter(l, {{"NZ", 19}}, 29);
  if (In(d, "36")) return 29;
  if (In(d, "4")) return ByLetter(l, {{"ACFLQSUY", 29}, {"HNPW", 30}}, zone);
  return zone;
}

int16_t AsiaticRussia(Key d, Key l, int16_t zone) {
  if (In(d, "8")) return ByLetter(l, {{"T", 32}, {"V", 33}}, zone);
  if (In(d, "9"))
    return ByLetter(l, {{"ACFGLMQSTW", 30}, {"HOUYZ", 31}, {"JK", 21}, {"X", 20}},
                    zone);
  if (In(d, "0"))
    return ByLetter(l,
                    {{"AOSWY", 32}, {"BH", 22}, {"CFL", 34}, {"DJU", 33},
                     {"I", 24}, {"K", 26}, {"Q", 23}, {"X", 25}, {"Z", 35}},
                    zone);
  return zone;
}

}  // namespace

int16_t DistrictZone(std::string_view id, uint8_t country_zone, Key d, Key l) {
  const int16_t zone = country_zone;
  if (id == "K") return In(d, "05") ? 7 : In(d, "67") ? 6 : 8;
  if (id == "BY") return In(d, "0") ? 42 : In(d, "89") ? 43 : 44;
  if (id == "CE") return In(d, "12345") ? 14 : In(d, "678") ? 16 : zone;
  if (id == "CP") return In(d, "189") ? 12 : 14;
  if (id == "LU") return In(l, "VWX") ? 16 : 14;
  if (id == "PY") return In(d, "678") ? 13 : 15;
  if (id == "UA") return EuropeanRussia(d, l, zone);
  if (id == "UA9") return AsiaticRussia(d, l, zone);
  // Digit 8, 0 or none gives 0, which GetITUZone returns as a found zone, not as -1.
  if (id == "VE")
    return In(d, "19") ? 9 : In(d, "23") ? 4 : In(d, "45") ? 3 : In(d, "67") ? 2 : 0;
  if (id == "VK") return In(d, "48") ? 55 : In(d, "6") ? 58 : 59;
  return zone;
}

}  // namespace zelk
