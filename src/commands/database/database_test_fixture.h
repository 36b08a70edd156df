// A working directory and program for the database command tests: a small
// country file, logs written as Cabrillo stubs with their binary logs, and
// keys queued on a virtual console.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/shell/console_notices.h"
#include "commands/shell/session.h"
#include "console/virtual_console.h"
#include "logs/binary_log.h"
#include "logs/binary_log_test_fixture.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/country_file.h"

namespace zelk {

// Countries 0 to 3.
inline constexpr const char* kTestCountryFile =
    "United States: 05: 08: NA: 37.53: 91.67: 5.0: K:\n"
    "    K,N,W,AA;\n"
    "Germany: 14: 28: EU: 51.00: -10.00: -1.0: DL:\n"
    "    DA,DL;\n"
    "Slovenia: 15: 28: EU: 46.00: -14.00: -1.0: S5:\n"
    "    S5;\n"
    "Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n"
    "    JA;\n";

class DatabaseCommandTest : public ::testing::Test {
 protected:
  DatabaseCommandTest() : p(dir.fs(), vc.console()) {
    ReadCountryFile(vc_notices, SplitLines(kTestCountryFile), "CTY.DAT", p.reference.countries);
  }

  // A QSO with `call` that received `zone` (or -1 and `society`).
  static QSORecord Qso(const std::string& call, int zone, const std::string& society = "") {
    QSORecord r;
    r.band = BandType::Band20;
    r.mode = ModeType::CW;
    r.minute = 0;
    r.call.Set(call);
    r.received_zone = int8_t(zone);
    r.received_society.Set(society);
    return r;
  }

  // logs\CALL.log and a current bwr\CALL.BWR holding `records`.
  void PutLog(const std::string& call, const std::vector<QSORecord>& records) {
    PutCurrentBinaryLog(dir, call, records);
  }

  void AddEntry(const std::string& call, int country, int zone, const std::string& exchange = "") {
    AddDatabaseEntry(vc_notices, p.reference.countries, p.reference.database, call, int16_t(country),
                     int8_t(zone), exchange, 0);
  }

  // The transcript's lines that begin with `head`, in order.
  std::vector<std::string> LinesStartingWith(const std::string& head) const {
    std::vector<std::string> found;
    for (const std::string& line : SplitLines(vc.Transcript()))
      if (line.starts_with(head)) found.push_back(line);
    return found;
  }

  TestDirectory dir{"logs", "bwr", "brc", "rpt", "receipt"};
  VirtualConsole vc;
  ConsoleNotices vc_notices{vc};
  Session p;
};

}  // namespace zelk
