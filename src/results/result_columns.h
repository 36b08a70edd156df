// The columns of the results table, in order: results.csv, results.json and
// the contest database's stations table all take them from here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "results/station_row.h"

namespace zelk {

struct Cell {
  enum class Kind { kEmpty, kInteger, kReal, kText };
  Kind kind = Kind::kEmpty;
  long long integer = 0;
  double real = 0;  // written with one decimal, as the report writes it
  std::string text;
};

struct ResultColumn {
  std::string_view name;
  Cell::Kind kind;  // what its cells hold when they are not empty
  Cell (*cell)(const StationRow&);
};

const std::vector<ResultColumn>& ResultColumns();

// A real cell's text: one decimal ("3.8").
std::string RealText(double value);

}  // namespace zelk
