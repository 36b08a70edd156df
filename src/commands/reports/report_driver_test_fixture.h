// A contest working directory, a console and the program's state for the
// tests of the report commands.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "commands/shell/console_notices.h"
#include "commands/shell/session.h"
#include "console/virtual_console.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/country_file.h"

namespace zelk {

struct ReportFixture : ::testing::Test {
  TestDirectory dir{{"logs", "bwr", "brc", "rpt", "receipt"}};
  VirtualConsole vc;
  Session program{dir.fs(), vc};

  ReportFixture() {
    program.dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}};
    VirtualConsole quiet;
    ConsoleNotices quiet_notices{quiet};
    ReadCountryFile(quiet_notices,
                    SplitLines("United States: 05: 08: NA: 0: 0: 5.0: K:\n    K,W,N;\n"
                               "Germany: 14: 28: EU: 0: 0: -1.0: DL:\n    DL,DA;\n"
                               "Brazil: 11: 15: SA: 0: 0: 3.0: PY:\n    PY,PT,PW;\n"),
                    "CTY.DAT", program.reference.countries);
    dir.Put("TITLE.DAT", "IARU HF CHAMPIONSHIP 2025\r\n");
    dir.Put("ZELK.DBA", "");
  }

  // A Cabrillo log of `call` sending `sent` with one QSO a minute from 1200
  // UTC, on 20 m CW, with the calls given.
  void PutLog(const std::string& call, const std::string& sent,
              const std::vector<std::string>& worked) {
    std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\n";
    for (size_t i = 0; i < worked.size(); ++i) {
      const std::string minute = (i < 10 ? "0" : "") + std::to_string(i);
      text += "QSO: 14025 CW 2025-07-12 12" + minute + " " + call + " 599 " + sent +
              " " + worked[i] + " 599 8\r\n";
    }
    dir.Put("logs/" + call + ".log", text + "END-OF-LOG:\r\n");
  }

  // Runs a command with the keys given; the exit status of a stop, or -1.
  int Run(void (*command)(Session&), const std::string& keys) {
    vc.Keys(keys);
    try {
      command(program);
      return -1;
    } catch (const ProgramExit& e) {
      return e.status;
    }
  }

  // Makes `first` one second older than `second`.
  void MakeOlder(const std::string& first, const std::string& second) {
    FileTime t = *dir.fs().ModificationTime(second);
    dir.fs().SetModificationTime(first, {t.seconds - 1, t.nanoseconds});
  }

  bool ReportStartsWith(const std::string& call, const std::string& text) const {
    return dir.Get("rpt/" + call + ".RPT").starts_with(text);
  }

  bool Shows(const std::string& text) const {
    return vc.Transcript().find(text) != std::string::npos;
  }
};

}  // namespace zelk
