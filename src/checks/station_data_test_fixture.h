// Test data shared by the callsign and exchange check tests: a working
// directory, a notices and a program with a small country table, database
// and side lists that each test fills in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "checks/program.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {

// Country indexes: 0 K, 1 G, 2 DL.
inline constexpr const char* kStationCountries =
    "United States: 05: 08: NA: 0: 0: 5.0: K:\n"
    "    K,W,N;\n"
    "England: 14: 27: EU: 0: 0: 0.0: G:\n"
    "    G,M;\n"
    "Germany: 14: 28: EU: 0: 0: -1.0: DL:\n"
    "    DA,DL;\n";

inline QSORecord Qso(std::string_view call, int8_t zone = 8,
                     std::string_view society = "",
                     BandType band = BandType::Band20,
                     ModeType mode = ModeType::CW) {
  QSORecord q;
  q.call.Set(call);
  q.band = band;
  q.mode = mode;
  q.frequency = 14025;
  q.minute = 75;
  q.received_zone = zone;
  q.received_society.Set(society);
  return q;
}

struct StationDataTest : ::testing::Test {
  TestDirectory dir{{"rpt"}};
  RecordedNotices vc;
  RecordedNotices setup_vc;  // keeps the loaders' lines off the checked screen
  Program program{dir.fs(), vc};

  StationDataTest() {
    ReadCountryFile(setup_vc, SplitLines(kStationCountries), "CTY.DAT",
                    program.reference.countries);
  }
  // Country -1: from the country table.
  void AddEntry(std::string_view call, int8_t zone, std::string_view society = "",
                int16_t country = -1) {
    AddDatabaseEntry(setup_vc, program.reference.countries, program.reference.database, call, country,
                     zone, society, 0);
  }
  void Load(const std::vector<QSORecord>& qsos) {
    for (size_t i = 0; i < qsos.size(); ++i) program.lists.qso_list[i] = qsos[i];
    program.lists.qso_list_count = int16_t(qsos.size());
  }
  QSOStatus Status(int i) const {
    return program.lists.qso_list[size_t(i)].status;
  }
  std::vector<QSOStatus> Statuses() const {
    std::vector<QSOStatus> statuses;
    for (int i = 0; i < program.lists.qso_list_count; ++i) statuses.push_back(Status(i));
    return statuses;
  }
  // The report as the check leaves it: what it held before (empty unless a
  // test put something in), then the section. The report starts empty again.
  template <typename Check>
  std::string Section(Check check, const std::vector<QSORecord>& qsos) {
    Load(qsos);
    check(program, &report);
    return std::exchange(report, TextBuffer()).Text();
  }
  TextBuffer report;
};

}  // namespace zelk
