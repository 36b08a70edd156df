// The calls that the simulated stations get: real contest calls from a
// list of them where one is installed, made-up calls otherwise.
#pragma once

#include <cstdint>
#include <string_view>

#include "country_file.h"
#include "stations.h"

namespace zelksim {

// The plain home calls of a MASTER.SCP-like list ("#" lines are comments)
// that the country file places, shuffled by the seed.
CallPool CallsFromList(std::string_view list, const CountryFile& countries, uint64_t seed);

// `count` distinct calls made from the prefixes of the country file.
CallPool MadeUpCalls(const CountryFile& countries, size_t count, uint64_t seed);

}  // namespace zelksim
