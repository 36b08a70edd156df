// The full-screen layouts (the utility menu, the bust-call review screen)
// are drawn for a screen of 50 rows; a smaller terminal gets this notice
// instead of a broken screen.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace zelk {

inline constexpr int kFullScreenRows = 50;
inline constexpr std::string_view kFullScreenNotice =
    "the utility menu and the review screen need 50 rows";

inline bool HasFullScreenRows(const Screen& screen) {
  return screen.Rows() >= kFullScreenRows;
}

// Shown once at start-up when the terminal is smaller than the 80 x 50
// screen the program lays out, e.g. "The terminal is 80x25: the utility menu
// and the review screen need 50 rows"; empty when it is large enough.
inline std::string ScreenSizeNotice(const Screen& screen) {
  if (HasFullScreenRows(screen) && screen.Columns() >= Screen::kWidth) return "";
  return "The terminal is " + std::to_string(screen.Columns()) + "x" +
         std::to_string(screen.Rows()) + ": " + std::string(kFullScreenNotice);
}

}  // namespace zelk
