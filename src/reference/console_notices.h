// Notices shown on the operator's console, as the start-up screen shows them.
#pragma once

#include "console/console.h"
#include "reference/notices.h"

namespace zelk {

class ConsoleNotices : public Notices {
 public:
  explicit ConsoleNotices(Console& console) : console_(console) {}

  void Progress(std::string_view text) override;
  void Result(std::string_view text) override;
  void Line(std::string_view text) override;
  void Error(std::string_view text) override;

 private:
  Console& console_;
};

}  // namespace zelk
