// Logs as an archive of a real contest holds them, through K, G, D and A of
// the built program: nine IARU logs written by different loggers (CR-only
// and LF-only line ends, frequencies in MHz, USB and LSB, wide columns, long
// Cabrillo 3 headers, lower case and tabs, lines the conversion must reject)
// and one log kept in WPX style, whose serial numbers stand where zones
// belong, beside a log of RTTY QSOs only. Every station gets its report, no
// report scores a zone outside 1 to 90, and the unusable log's lines are in
// ZELKLOG.DAT once however often it is loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/test_directory.h"
#include "run_program.h"
#include "text_lines.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

struct Station {
  const char* call;
  const char* sent;  // the exchange others receive: a zone or a society
};

const Station kStations[] = {{"K1AA", "8"},   {"K2BB", "8"},   {"DL1BB", "28"}, {"DL2CC", "28"},
                             {"JA1CC", "45"}, {"JA2DD", "45"}, {"G4WC", "27"},  {"PY1EE", "15"},
                             {"DA0HQ", "DARC"}, {"W1WPX", ""}};
constexpr size_t kWPX = 9;  // the WPX log's station

std::string Time(int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d", 12 + minute / 60, minute % 60);
  return text;
}

// What station `from` sends to station `to`: a WPX log sends its serial
// numbers, 91 and up, which name no zone (three digits give 99).
std::string Sent(size_t from, size_t to, int band) {
  if (from != kWPX) return kStations[from].sent;
  return std::to_string(91 + 2 * int(to) + band);
}

// The QSO lines of station i in the style of its logger: every other
// station on 20 m CW and 40 m phone, at the same minute in both logs.
std::string QsoLines(size_t i) {
  std::string lines;
  for (size_t j = 0; j < std::size(kStations); ++j) {
    if (j == i) continue;
    const int pair = int(std::min(i, j) * 10 + std::max(i, j));
    for (int band = 0; band < 2; ++band) {
      std::string freq = band == 0 ? "14025" : "7150";
      std::string mode = band == 0 ? "CW" : "PH";
      std::string rst = band == 0 ? "599" : "59";
      const std::string date = "2025-07-12", time = Time(pair + 60 * band);
      const std::string me = kStations[i].call, other = kStations[j].call;
      std::string received = Sent(j, i, band);
      if (i == kWPX) received = "1" + std::to_string(10 + j);  // serials received
      if (std::string(me) == "K2BB") {
        freq = band == 0 ? "14.025" : "7.150";
        mode = band == 0 ? "CW" : (j % 2 ? "USB" : "LSB");
      }
      std::string line;
      if (me == "DL1BB") {  // wide columns
        const std::string gap(40, ' ');
        line = "QSO: " + freq + gap + mode + " " + date + " " + time + gap + me + gap + rst +
               " " + Sent(i, j, band) + gap + other + gap + rst + " " + received;
      } else if (me == "JA1CC") {
        line = "qso:\t" + freq + "\t" + mode + "\t" + date + "\t" + time + "\t" + me + "\t" + rst +
               "\t" + Sent(i, j, band) + "\t" + other + "\t" + rst + "\t" + received;
        for (char& c : line) c = char(std::tolower(static_cast<unsigned char>(c)));
      } else {
        line = "QSO: " + freq + " " + mode + " " + date + " " + time + " " + me + " " + rst + " " +
               Sent(i, j, band) + " " + other + " " + rst + " " + received;
      }
      lines += line + "\n";
    }
  }
  return lines;
}

std::string Log(size_t i) {
  const std::string call = kStations[i].call;
  std::string text = "START-OF-LOG: 3.0\nCONTEST: " + std::string(i == kWPX ? "CQ-WPX-CW" : "IARU-HF") +
                     "\nCALLSIGN: " + call + "\n";
  if (call == "DL2CC")
    text += "ADDRESS-CITY: A TOWN WITH A NAME LONGER THAN THIRTY LETTERS\n"
            "GRID-LOCATOR: JO62QM\nCATEGORY-STATION: FIXED\n"
            "EMAIL: dl2cc@example.invalid.and.longer.than.thirty\n";
  text += QsoLines(i);
  if (call == "JA2DD")
    text += "QSO: 10100 CW 2025-07-12 1500 JA2DD 599 45 K1AA 599 8\n"
            "QSO: 14025 CW 2025-07-12 1501 JA2DD 599 45 38 599 8\n";
  if (call == "G4WC") text += "QSO: 14085 RY 2025-07-12 1502 G4WC 599 27 K1AA 599 8\n";
  text += "END-OF-LOG:\n";
  // Line ends as the loggers wrote them.
  std::string ended;
  for (char c : text) {
    if (c != '\n') ended += c;
    else if (call == "K1AA") ended += '\r';
    else if (call == "DL2CC") ended += '\n';
    else ended += "\r\n";
  }
  return ended;
}

// The zones of a report's multiplier lines ("20 Meters Zones (3 mults): 5 8 28").
std::vector<int> MultiplierZones(const std::string& report) {
  std::vector<int> zones;
  for (const std::string& line : Lines(report)) {
    if (line.find(" Meters Zones (") == std::string::npos) continue;
    std::istringstream numbers(line.substr(line.find("): ") + 3));
    for (int zone; numbers >> zone;) zones.push_back(zone);
  }
  return zones;
}

TEST(ArchiveLogsTest, NineIARULogsAndAWPXLogGetTenReportsWithRealZonesOnly) {
  TestDirectory scratch({"contest"});
  const fs::path contest = scratch.path() / "contest";
  for (const char* sub : {"logs", "bwr", "brc", "rpt", "receipt"}) fs::create_directory(contest / sub);
  const fs::path testdata = fs::path(ZELK_SOURCE_DIR) / "src/commands/testdata/contest";
  for (const char* file : {"CTY.DAT", "DATEFILE", "TITLE.DAT", "INTRO.DAT"})
    fs::copy_file(testdata / file, contest / file);
  for (const char* file : {"ZELK.DBA", "BADCALLS.DAT", "UNSTABLE.DAT", "DUPEXCPT.DAT",
                           "IGNORECC.DAT", "ZEROPT.DAT"})
    scratch.Put("contest/" + std::string(file), "");
  for (size_t i = 0; i < std::size(kStations); ++i)
    scratch.Put("contest/logs/" + std::string(kStations[i].call) + ".log", Log(i));
  const std::string rtty = "START-OF-LOG: 3.0\r\nCALLSIGN: W9RY\r\n"
                           "QSO: 14085 RY 2025-07-12 1200 W9RY 599 8 K1AA 599 8\r\nEND-OF-LOG:\r\n";
  scratch.Put("contest/logs/W9RY.log", rtty);

  for (const char* keys : {" KY", " GY2\n", " DY", " AA", " AA"}) {
    const ProgramRun run = RunZelkcheck(contest, std::string(keys) + "XXXX");
    ASSERT_EQ(run.status, 0) << keys << run.errors << run.output;
    if (std::string(keys) == " AA") {
      EXPECT_NE(run.output.find("10 reports written to rpt"), std::string::npos) << run.output;
      EXPECT_EQ(run.output.find("Ran out of room"), std::string::npos);
    }
  }

  int impossible_lines = 0;
  for (const Station& station : kStations) {
    const std::string report = scratch.Get("contest/rpt/" + std::string(station.call) + ".RPT");
    ASSERT_FALSE(report.empty()) << station.call;
    EXPECT_NE(report.find("\r\nThere were 18 calls found.\r\n"), std::string::npos)
        << station.call;
    for (int zone : MultiplierZones(report)) {
      EXPECT_GE(zone, 1) << station.call;
      EXPECT_LE(zone, 90) << station.call;
    }
    for (size_t at = report.find("should be 1 to 90"); at != std::string::npos;
         at = report.find("should be 1 to 90", at + 1))
      ++impossible_lines;
  }
  // The serials that each IARU log received from the WPX log on both bands,
  // which D did not take as its zone either.
  EXPECT_EQ(impossible_lines, 18);
  // The WPX log's received serials: the database knows those stations.
  const std::string wpx = scratch.Get("contest/rpt/W1WPX.RPT");
  EXPECT_NE(wpx.find(" 20CW  K1AA : 99 should be 8\r\n"), std::string::npos) << wpx;
  EXPECT_TRUE(MultiplierZones(wpx).empty());
  // G and D learned no zone outside 1 to 90.
  for (const std::string& line : Lines(scratch.Get("contest/ZELK.DBA"))) {
    std::istringstream fields(line);
    std::string call;
    int country = 0, zone = 0;
    fields >> call >> country >> zone;
    EXPECT_TRUE(zone == -1 || (zone >= 1 && zone <= 90)) << line;
  }

  const std::string problems = scratch.Get("contest/ZELKLOG.DAT");
  // The unusable log, loaded by G, D and two runs of A, converted once.
  size_t rtty_lines = 0;
  for (size_t at = problems.find("QSO: 14085 RY 2025-07-12 1200 W9RY"); at != std::string::npos;
       at = problems.find("QSO: 14085 RY 2025-07-12 1200 W9RY", at + 1))
    ++rtty_lines;
  EXPECT_EQ(rtty_lines, 1u) << problems;
  // The lines that are no contest QSO, the last one before END-OF-LOG too;
  // no header line.
  for (const char* line : {"QSO: 10100 CW 2025-07-12 1500 JA2DD 599 45 K1AA 599 8\r\n",
                           "QSO: 14025 CW 2025-07-12 1501 JA2DD 599 45 38 599 8\r\n",
                           "QSO: 14085 RY 2025-07-12 1502 G4WC 599 27 K1AA 599 8\r\n"})
    EXPECT_NE(problems.find(line), std::string::npos) << line << problems;
  EXPECT_EQ(problems.find("ADDRESS-CITY"), std::string::npos) << problems;
  EXPECT_EQ(problems.find("EMAIL"), std::string::npos) << problems;
  // Both kinds of line ends repaired in place, the originals kept.
  EXPECT_TRUE(fs::exists(contest / "logs/K1AA.MCR"));
  EXPECT_TRUE(fs::exists(contest / "logs/DL2CC.MCR"));
  EXPECT_EQ(scratch.Get("contest/logs/K1AA.log").find("\r\n"),
            scratch.Get("contest/logs/K1AA.log").find('\r'));
}

}  // namespace
}  // namespace zelk
