// The full-screen layouts (the utility menu, the bust-call review screen)
// are drawn for a screen of 50 rows; a smaller terminal gets this notice
// instead of a broken screen.
#pragma once

#include <string_view>

#include "console/screen.h"

namespace zelk {

inline constexpr int kFullScreenRows = 50;
inline constexpr std::string_view kFullScreenNotice =
    "the utility menu and the review screen need 50 rows";

inline bool HasFullScreenRows(const Screen& screen) {
  return screen.Rows() >= kFullScreenRows;
}

}  // namespace zelk
