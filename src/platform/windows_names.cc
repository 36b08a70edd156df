/*
 * Looks for forbidden characters in the whole name, then compares the part before its first dot
 * with the device names.
 */
#include "platform/windows_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace zelk {
namespace {

bool IsDeviceName(std::string_view stem) {
  // Windows also ignores blanks and dots before the extension ("CON .RPT").
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
  std::string upper(stem);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) return true;
  // The length test comes first, so that upper[3] exists; it also lets "COM10" and "LPT" pass.
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

bool WindowsForbidsName(std::string_view entry) {
  for (char c : entry)
    if ((unsigned char)c < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return true;
  // "nul.tar.gz" is cut to "nul"; without a dot, find gives npos and the whole name is compared.
  return IsDeviceName(entry.substr(0, entry.find('.')));
}

}  // namespace zelk
