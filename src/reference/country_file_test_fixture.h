// Country files of a chosen size for tests: the United States first (K, N,
// W), then made-up countries QAA, QAB, ... each listing its own prefix.
#pragma once

#include <string>

namespace zelk {

inline std::string CountryFileOf(int countries) {
  std::string text;
  if (countries > 0) text = "United States: 05: 08: NA: 37.53: 91.67: 5.0: K:\r\n    K,N,W;\r\n";
  for (int i = 1; i < countries; ++i) {
    const std::string prefix = {'Q', char('A' + i / 26), char('A' + i % 26)};
    text += "Land " + prefix + ": 15: 28: EU: 46.00: -14.00: -1.0: " + prefix + ":\r\n    " +
            prefix + ";\r\n";
  }
  return text;
}

}  // namespace zelk
