// The engine's notices shown on the operator's console, as the start-up
// screen and the checks show them; its stops and key waits in the dialogue's
// own forms.
#pragma once

#include "console/console.h"
#include "reference/notices.h"

namespace zelk {

class ConsoleNotices : public Notices {
 public:
  explicit ConsoleNotices(Console& console) : console_(console) {}

  void Progress(std::string_view text) override;
  void ProgressFromStart(std::string_view text) override;
  void ClearProgress() override;
  void Result(std::string_view text) override;
  void LineFromStart(std::string_view text) override;
  void Line(std::string_view text) override;
  void BlankLine() override;
  void CheckColour() override;
  void Error(std::string_view text) override;
  void Stop(const StopNotice& stop) override;
  KeyWait WaitForKey() override;

  // While quiet (a batch checking logs again), only error lines are shown,
  // the lines a fatal stop ends the program with; a stop shows nothing and
  // no key is awaited.
  bool quiet = false;

 private:
  Console& console_;
};

}  // namespace zelk
