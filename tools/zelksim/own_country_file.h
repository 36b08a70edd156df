// The small country file that the simulator ships for machines without the
// published one.
#pragma once

#include <string_view>

namespace zelksim {

std::string_view OwnCountryFile();

}  // namespace zelksim
