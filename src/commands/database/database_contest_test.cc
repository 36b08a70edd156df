// Commands K, G, D and A one after the other on a small generated contest.
#include <map>

#include "commands/database/database_commands.h"
#include "commands/database/database_test_fixture.h"
#include "commands/log_tools/log_commands.h"
#include "commands/reports/report_driver.h"
#include "commands/shell/console_notices.h"

namespace zelk {
namespace {

// The true exchange of every station of the contest (Exchange 0 = society).
struct Station {
  int zone;
  std::string society;
  std::string Sent() const { return society.empty() ? std::to_string(zone) : society; }
};

const std::map<std::string, Station> kStations = {
    {"DL1AA", {28, ""}},     {"DL1AB", {28, ""}}, {"DL1AC", {28, ""}}, {"JA1AA", {45, ""}},
    {"JA1AB", {45, ""}},     {"K1AA", {8, ""}},   {"K1AB", {8, ""}},   {"K1AC", {8, ""}},
    {"K1AD", {8, ""}},       {"S50A", {28, ""}},  {"S51B", {28, ""}},  {"W1LONE", {8, ""}},
    {"DA0HQ", {-1, "DARC"}}, {"N9BAD", {8, ""}},  {"W2XX", {8, ""}},   {"K9ONE", {8, ""}},
    {"DL9ZZ", {28, ""}}};

const std::vector<std::string> kSubmitters = {"DL1AA", "DL1AB", "DL1AC", "JA1AA",
                                              "JA1AB", "K1AA",  "K1AB",  "K1AC",
                                              "K1AD",  "S50A",  "S51B",  "W1LONE"};

class DatabaseContestTest : public DatabaseCommandTest {
 protected:
  DatabaseContestTest() { p.dates.entries = {{"2025-07-12", 0}, {"2025-07-13", 1}}; }

  // Every log works every other submitter but JA1AB (worked by JA1AA only)
  // and W1LONE (worked by nobody), and DA0HQ, N9BAD and W2XX. N9BAD is
  // copied as zone 8 by the first four logs and 7 by the rest; JA1AA copies
  // K1AA as 7. K1AA works K9ONE twice; DL1AA and DL1AB work DL9ZZ, once as
  // DL9ZZ/P. A pair's QSO has the same minute in both logs.
  void PutContest() {
    dir.Put("TITLE.DAT", "TEST CONTEST\r\n");
    dir.Put("INTRO.DAT", "Introduction.\r\n");
    for (size_t i = 0; i < kSubmitters.size(); ++i) {
      const std::string& own = kSubmitters[i];
      std::string text = "START-OF-LOG: 3.0\r\nCALLSIGN: " + own + "\r\n";
      auto qso = [&](const std::string& worked, int zone, const std::string& society, int minute) {
        const Station& me = kStations.at(own);
        const std::string time = std::to_string(1200 + minute / 60 * 100 + minute % 60);
        text += "QSO: 14025 CW 2025-07-12 " + time + " " + own + " 599 " + me.Sent() + " " +
                worked + " 599 " + (society.empty() ? std::to_string(zone) : society) + "\r\n";
      };
      int pair_minute = 0;
      for (size_t j = 0; j < kSubmitters.size(); ++j) {
        const std::string& other = kSubmitters[j];
        pair_minute = int(i + j);
        if (i == j || other == "W1LONE" || (other == "JA1AB" && own != "JA1AA")) continue;
        const Station& s = kStations.at(other);
        qso(other, own == "JA1AA" && other == "K1AA" ? 7 : s.zone, s.society, pair_minute);
      }
      qso("DA0HQ", -1, "DARC", 100);
      qso("N9BAD", i < 4 ? 8 : 7, "", 101);
      qso("W2XX", 8, "", 102);
      if (own == "K1AA") {
        qso("K9ONE", 8, "", 103);
        qso("K9ONE", 8, "", 104);
      }
      if (own == "DL1AA") qso("DL9ZZ", 28, "", 105);
      if (own == "DL1AB") qso("DL9ZZ/P", 28, "", 105);
      text += "END-OF-LOG:\r\n";
      dir.Put("logs/" + own + ".log", text);
    }
  }
};

TEST_F(DatabaseContestTest, GenerateThenAutoAddThenCheckAllLogs) {
  PutContest();
  dir.Put("ZELK.DBA", "");
  LoadDatabase(vc_notices, p.fs, p.reference.countries, p.reference.database);
  vc.Keys("Y ");  // K: process all logs
  ConvertAllLogs(p);
  vc.Keys("Y2\r ");  // G: at least two logs
  GenerateDatabase(p);
  // One batch, in call order. Not added: JA1AB and K9ONE (one log each),
  // W1LONE (no log). N9BAD: 4 + 8 samples, 8 < 9 = 0.75 x 12, unstable.
  // K1AA: 10 + 1 samples, 10 >= 8.
  const std::string generated =
      "DA0HQ 1 -1 DARC\r\n"
      "DL1AA 1 28 \r\n"
      "DL1AB 1 28 \r\n"
      "DL1AC 1 28 \r\n"
      "DL9ZZ 1 28 \r\n"
      "JA1AA 3 45 \r\n"
      "K1AA 0 8 \r\n"
      "K1AB 0 8 \r\n"
      "K1AC 0 8 \r\n"
      "K1AD 0 8 \r\n"
      "N9BAD 0 7 \r\n"
      "S50A 2 28 \r\n"
      "S51B 2 28 \r\n"
      "W2XX 0 8 \r\n";
  EXPECT_EQ(dir.Get("ZELK.DBA"), generated);
  EXPECT_EQ(dir.Get("UNSTABLE.DAT"), "N9BAD\r\n");

  vc.Keys("Y ");  // D: the submitters still missing, in directory order
  AutoAddCall(p);
  EXPECT_EQ(dir.Get("ZELK.DBA"), generated + "JA1AB 3 45 \r\nW1LONE 0 8 \r\n");

  vc.Keys("A");  // A: all logs
  CheckAllLogs(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  for (const std::string& call : kSubmitters) {
    ASSERT_TRUE(dir.Has("rpt/" + call + ".RPT")) << call;
    EXPECT_EQ(dir.Get("rpt/" + call + ".RPT").find("N9BAD :"), std::string::npos) << call;
  }
  EXPECT_NE(dir.Get("rpt/JA1AA.RPT").find("K1AA : 7 should be 8"), std::string::npos);
  EXPECT_EQ(dir.Get("rpt/K1AB.RPT").find("should be"), std::string::npos);
}

}  // namespace
}  // namespace zelk
