// The simulated logs as the checker's own conversion reads them.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "logs/cabrillo.h"
#include "platform/test_directory.h"
#include "simulate.h"
#include "text/callsign.h"

namespace zelksim {
namespace {

// Reads three words at a time, so "2006-07-08 = 0" becomes the entry {"2006-07-08", 0}. The loop
// ends at the first entry whose third word is not a number, and anything after it is left out.
zelk::DateTable Dates(const std::string& datefile) {
  zelk::DateTable table;
  std::istringstream lines(datefile);
  std::string date, equals;
  int day = 0;
  while (lines >> date >> equals >> day) table.entries.push_back({date, static_cast<int8_t>(day)});
  return table;
}

// The part of a fault line that the test compares; minute and band (in metres) are as logged, not
// as they truly were.
struct RecordedFault {
  std::string kind, call;
  int minute = 0, band = 0;
};

// Groups the faults by the log they were put into. The words after the band, the true call and the
// note, stay unread.
std::map<std::string, std::vector<RecordedFault>> FaultsByStation(const std::string& text) {
  std::map<std::string, std::vector<RecordedFault>> faults;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line[0] == '#') continue;
    std::istringstream fields(line);
    std::string station;
    RecordedFault fault;
    fields >> fault.kind >> station >> fault.call >> fault.minute >> fault.band;
    faults[station].push_back(fault);
  }
  return faults;
}

// The table is indexed by the enum's value, so its order must match BandType: value 2 gives 40.
int Meters(zelk::BandType band) {
  static constexpr int kMeters[6] = {160, 80, 40, 20, 15, 10};
  return kMeters[static_cast<int>(band)];
}

TEST(ConversionTest, TheConversionTakesEveryQsoButTheRejectedOnesAndFindsEachFault) {
  zelk::TestDirectory temp;
  Options options;
  options.seed = 5;
  options.logs = 40;
  options.mean_qsos = 80;
  options.out = temp.path() / "contest";
  ASSERT_EQ(Simulate(options, ReferenceFiles{}).status, 0);
  zelk::DateTable dates = Dates(temp.Get("contest/DATEFILE"));
  // Not const, because faults[call] below adds an empty list for a log that has no faults.
  auto faults = FaultsByStation(temp.Get("contest/SIMFAULT.TXT"));

  for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "contest/logs")) {
    std::string call = entry.path().stem().string();
    std::string bytes = temp.Get("contest/logs/" + entry.path().filename().string());
    zelk::ConversionResult result = zelk::ConvertCabrilloText(bytes, call, dates);
    EXPECT_EQ(zelk::RootCall(result.station_call), call);

    size_t qso_lines = 0, rejected = 0;
    // Counts the marks rather than the lines, so a QSO broken over two lines still counts once.
    for (size_t at = bytes.find("QSO:"); at != std::string::npos; at = bytes.find("QSO:", at + 1)) {
      ++qso_lines;
    }
    for (const RecordedFault& fault : faults[call]) {
      if (fault.kind == "clock") continue;  // the log's clock, no QSO
      // A bust that leaves no digit (or no letter) in the call is no call.
      if (fault.kind == "date" || fault.kind == "mode" ||
          (fault.kind == "bust" && !zelk::CouldBeWorkedCall(fault.call))) {
        ++rejected;
        continue;
      }
      bool found = false;
      for (const zelk::QSORecord& record : result.records) {
        found = found || (record.call == fault.call && record.minute == fault.minute &&
                          Meters(record.band) == fault.band);
      }
      EXPECT_TRUE(found) << call << ": " << fault.kind << " " << fault.call << " " << fault.minute;
    }
    // No QSO may vanish silently: 80 marks with 2 rejected must leave 78 records.
    EXPECT_EQ(result.records.size(), qso_lines - rejected) << call;
    size_t reported = 0;
    // rfind from position 0 matches only at the start, so problems that do not begin with "QSO:"
    // add nothing.
    for (const std::string& problem : result.problems) reported += problem.rfind("QSO:", 0) == 0;
    EXPECT_EQ(reported, rejected) << call;
  }
}

}  // namespace
}  // namespace zelksim
