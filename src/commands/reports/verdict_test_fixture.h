// A contest with a verdicts subdirectory for the tests of the verdict
// tables and the clock estimate.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commands/reports/report_driver_test_fixture.h"
#include "reference/bad_call_list.h"
#include "reference/zero_point_calls.h"

namespace zelk {

// K1AA's log holds one QSO of every verdict; W1AA, W1BB and W1CC sent logs.
struct VerdictFileTest : ReportFixture {
  explicit VerdictFileTest(bool with_verdicts = true) {
    if (with_verdicts) std::filesystem::create_directory(dir.path() / "verdicts");
    // Countries: 0 United States, 1 Germany, 2 Brazil.
    dir.Put("ZELK.DBA",
            "K1AA 0 8 \r\nW1AA 0 8 \r\nW1BB 0 8 \r\nW1CC 0 8 \r\nDL1AA 1 28 \r\n"
            "PT5A 2 15 \r\nN1ZZ 0 8 \r\n");
    AddBadCallPair(program.reference.bad_calls, "W1AX", "W1AA");
    dir.Put("ZEROPT.DAT", "N1ZZ\r\n");
    VirtualConsole quiet;
    ConsoleNotices quiet_notices{quiet};
    LoadZeroPointCalls(quiet_notices, dir.fs(), program.reference.zero_point_calls);
    Put("K1AA", "8",
        {"14025 CW 2025-07-12 1200 W1AA 599 8",        // found at W1AA's 12:00
         "14025 CW 2025-07-12 1201 W1AA 599 8",        // dupe
         "14025 CW 2025-07-12 1202 W1AX 599 8",        // busted, W1AA
         "14025 CW 2025-07-12 1203 ZZ9ZZ 599 8",       // unique
         "7025 CW 2025-07-12 1204 DL1AA 599 28",       // valid, 5 points, no log
         "14250 SSB 2025-07-12 1205 PT5A 59 8",        // exchange should be 15
         "14025 CW 2025-07-12 1206 W1CC 599 8",        // not in W1CC's log
         "14025 CW 2025-07-12 1207 N1ZZ 599 8",        // zero points
         "14025 CW 2025-07-12 1208 W1BB 599 8",        // W1BB logged K1AB
         "21025 CW 2025-07-13 0030 DL/W1AA 599 \"8\""});  // wrong country
    Put("W1AA", "8", {"14025 CW 2025-07-12 1200 K1AA 599 8"});
    Put("W1BB", "8", {"14025 CW 2025-07-12 1205 K1AB 599 8"});
    Put("W1CC", "8", {"14025 CW 2025-07-12 1200 DL1AA 599 8"});
  }

  void Put(const std::string& call, const std::string& sent,
           const std::vector<std::string>& qsos) {
    std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: " + call + "\r\n";
    for (const std::string& qso : qsos) {
      // Frequency, mode, date, time, then the own call, RST and exchange.
      std::string q = qso;
      const size_t call_at = q.find(' ', q.find(' ', q.find(' ', q.find(' ') + 1) + 1) + 1);
      q.insert(call_at, " " + call + " 599 " + sent);
      text += "QSO: " + q + "\r\n";
    }
    dir.Put("logs/" + call + ".log", text + "END-OF-LOG:\r\n");
  }

  // Every file below the working directory, by its path there.
  std::map<std::string, std::string> Files() const { return FilesBelow(dir.path()); }
};

}  // namespace zelk
