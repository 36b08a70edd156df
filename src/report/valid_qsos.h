// The valid QSO figure of a report's closing block, as the busts-found
// section and command Y read it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zelk {

// The figure after the first "=" of the first line holding "Valid QSOs"
// (the report's "      Valid QSOs = N"); 0 without such a line or file, or
// when it is not a whole number. Held in 32 bits, so that any log's figure
// is kept whole.
int32_t ReadValidQSOs(const FileSystem& fs, std::string_view path);

// The same over a report's lines already read.
int32_t ValidQSOsIn(const std::vector<std::string>& lines);

}  // namespace zelk
