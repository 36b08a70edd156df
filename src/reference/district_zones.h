// ITU zones decided by the call district inside ten large countries.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelk {

// The zone of a call of the country named by `country_id` (K, BY, CE, CP,
// LU, PY, UA, UA9, VE, VK) with district digit and letter as given; any
// other country keeps `country_zone`.
int16_t DistrictZone(std::string_view country_id, uint8_t country_zone,
                     std::optional<char> digit, std::optional<char> letter);

}  // namespace zelk
