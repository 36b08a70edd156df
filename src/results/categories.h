// The championship's categories, named from a log's header by one table:
// single operator by mode and power, single operator unlimited (assisted),
// single-band entries with their band, multi-operator by transmitters, check
// logs, and "other" for whatever the table does not know.
#pragma once

#include <string>
#include <string_view>

#include "results/log_header.h"

namespace zelk {

inline constexpr std::string_view kOtherCategory = "other";
inline constexpr std::string_view kCheckLogCategory = "Check Log";

struct Category {
  std::string name;
  int order = 0;  // the place of its table in the results, from 0
  bool check_log = false;
};

// A header without a mode counts as mixed, a multi-operator entry without
// its transmitters as a single transmitter; a single operator without a
// power is "other".
Category CategoryOf(const LogHeader& header);

}  // namespace zelk
