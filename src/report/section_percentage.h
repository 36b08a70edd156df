// The share that the report sections print as a percentage.
#pragma once

namespace zelk {

// part ÷ whole × 100, computed in that order; 0 when there is no whole.
inline double PercentOf(int part, int whole) {
  return whole == 0 ? 0.0 : double(part) / double(whole) * 100;
}

}  // namespace zelk
