// The engine's sink for a program without a console: the loaders' lines
// are dropped (the results program tells its own progress), a stop's
// message is kept for the line the program ends with.
#pragma once

#include <string>

#include "reference/notices.h"

namespace zelk {

class QuietNotices : public Notices {
 public:
  void Progress(std::string_view) override {}
  void ProgressFromStart(std::string_view) override {}
  void ClearProgress() override {}
  void Result(std::string_view) override {}
  void LineFromStart(std::string_view) override {}
  void Line(std::string_view) override {}
  void BlankLine() override {}
  void CheckColour() override {}
  void Error(std::string_view text) override { last_error = std::string(text); }
  void Stop(const StopNotice& stop) override { last_error = stop.message; }
  KeyWait WaitForKey() override { return KeyWait::kGoOn; }

  std::string last_error;
};

}  // namespace zelk
