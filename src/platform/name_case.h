// File names compared without regard to case the way the program's DOS-like
// file system does: ASCII letters only.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

inline char UpperNameChar(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

inline std::string UpperName(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperNameChar(c);
  return out;
}

}  // namespace zelk
