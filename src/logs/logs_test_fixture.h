// A working directory, a console and the log layer's context for the tests of
// the log layer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "logs/log_context.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {

struct LogsFixture : ::testing::Test {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt"}};
  RecordedNotices vc;
  LogContext context{dir.fs(), vc};

  LogsFixture() {
    context.dates.entries = {{"2006-07-08", 0}, {"2006-07-09", 1}};
  }

  // Runs `action`; returns the exit status of a fatal stop, or -1 when it
  // returned normally.
  template <typename F>
  int StopStatus(F&& action) {
    try {
      action();
      return -1;
    } catch (const ProgramExit& e) {
      return e.status;
    }
  }

  // The last line of the transcript that is not empty.
  std::string LastScreenLine() const {
    std::string t = vc.Transcript();
    while (!t.empty() && t.back() == '\n') t.pop_back();
    size_t at = t.rfind('\n');
    return at == std::string::npos ? t : t.substr(at + 1);
  }

  // Makes `first` one second older than `second`.
  void MakeOlder(const std::string& first, const std::string& second) {
    FileTime t = *dir.fs().ModificationTime(second);
    dir.fs().SetModificationTime(first, {t.seconds - 1, t.nanoseconds});
  }
  void SameTime(const std::string& first, const std::string& second) {
    dir.fs().SetModificationTime(first, *dir.fs().ModificationTime(second));
  }
};

}  // namespace zelk
