/*
 * Holds two fixed tables and hands them out as spans over static storage, so a caller may keep a
 * span for the whole run.
 */
#include "societies.h"

namespace zelksim {

std::span<const HeadquartersStation> HeadquartersStations() {
  // Order matters: BuildStations takes entries from the front, so 120 logs use the first ten. A
  // society's second station sits at the end and joins only in larger contests.
  static constexpr HeadquartersStation kStations[] = {
      {"DARC", "DA0HQ"},  {"RSGB", "GR2HQ"},  {"REF", "TM0HQ"},   {"ARI", "II1HQ"},
      {"URE", "ED1HQ"},   {"MRASZ", "HG0HQ"}, {"ZRS", "S50HQ"},   {"HRS", "9A0HQ"},
      {"SRS", "YT0HQ"},   {"PZK", "SN0HQ"},   {"SRAL", "OH2HQ"},  {"OV", "OE0HQ"},
      {"USKA", "HB9HQ"},  {"UBA", "OP0HQ"},   {"EDR", "OZ1HQ"},   {"SSA", "SK9HQ"},
      {"BFRA", "LZ0HQ"},  {"FRR", "YR0HQ"},   {"IRTS", "EI0HQ"},  {"ARM", "ER0HQ"},
      {"JARL", "8N1HQ"},  {"ARRL", "W1AW"},   {"RAC", "VA3RAC"},  {"NZART", "ZL6HQ"},
      {"CRAC", "B1HQ"},   {"SRR", "R4HQ"},    {"RSM", "Z30HQ"},   {"SHRAK", "Z60HQ"},
      {"ARABH", "E7HQ"},  {"ARI", "II4HQ"},   {"DARC", "DF0HQ"},  {"ZRS", "S57HQ"},
      {"SRS", "YU1HQ"},   {"PZK", "SN1HQ"},   {"SRAL", "OH0HQ"},  {"URE", "EF4HQ"},
  };
  return kStations;
}

std::span<const std::string_view> OfficialExchanges() {
  static constexpr std::string_view kExchanges[] = {"AC", "R1", "R2", "R3"};
  return kExchanges;
}

}  // namespace zelksim
