// A report section's heading: its title on a line of its own, underlined
// with as many dashes.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zelk {

inline void WriteSectionHeading(TextBuffer& out, std::string_view title) {
  out.Line(title).Line(std::string(title.size(), '-'));
}

}  // namespace zelk
