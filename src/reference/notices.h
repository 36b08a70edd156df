// Where a loader of the reference files sends what it tells the operator.
// Loaders never read keys: where the screen waits for one after a notice, the
// loader's result says so and its caller waits.
#pragma once

#include <string_view>

namespace zelk {

class Notices {
 public:
  virtual ~Notices() = default;
  // Text without a line end: a progress note that Result overwrites.
  virtual void Progress(std::string_view text) = 0;
  // Text over the progress note, from column 1, in cyan, with a line end.
  virtual void Result(std::string_view text) = 0;
  // A line of text.
  virtual void Line(std::string_view text) = 0;
  // An error line (ShowError: red, the bell, a line end).
  virtual void Error(std::string_view text) = 0;
};

}  // namespace zelk
