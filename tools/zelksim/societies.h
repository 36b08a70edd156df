// The member societies' headquarters stations that take part: each sends its
// society's abbreviation instead of a zone. Some societies put several
// stations on the air, one per band or mode group.
#pragma once

#include <span>
#include <string_view>

namespace zelksim {

struct HeadquartersStation {
  std::string_view society;
  std::string_view call;
};

std::span<const HeadquartersStation> HeadquartersStations();

// The abbreviations that the officials of the union send.
std::span<const std::string_view> OfficialExchanges();

}  // namespace zelksim
