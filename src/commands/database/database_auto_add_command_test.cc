#include "commands/database/database_commands.h"
#include "commands/database/database_test_fixture.h"

namespace zelk {
namespace {

class AutoAddCallTest : public DatabaseCommandTest {
 protected:
  // A log whose head names `log_call` and whose first QSO line sends
  // `sent_call` and `exchange`; more lines may follow.
  void PutCabrillo(const std::string& name, const std::string& text) {
    dir.Put("logs/" + name + ".log", text);
  }
  static std::string Qso(const std::string& sent_call, const std::string& exchange) {
    return "QSO: 14025 CW 2006-07-08 1200 " + sent_call + " 599 " + exchange + " OH2BH 599 18\r\n";
  }
};

TEST_F(AutoAddCallTest, AddsEachUnknownStationWithItsFirstSentExchange) {
  dir.Put("ZELK.DBA", "K2AA 0 8 \r\n");
  PutCabrillo("K1ABC",
              "START-OF-LOG: 3.0\r\nCALLSIGN: K1ABC\r\n" + Qso("K1ABC", "8") + Qso("K1ABC", "7"));
  PutCabrillo("DL1AA", "CALLSIGN: DL1AA\r\n" + Qso("DL1AA", "DARC"));
  PutCabrillo("S50A", "CALLSIGN: S50A\r\n" + Qso("S50A", "28a"));       // mixed: a text
  PutCabrillo("K2XX", "CALLSIGN: DL/K2XX\r\n" + Qso("dl/k2xx", "28"));  // country of the log call
  PutCabrillo("K4TAB", "CALLSIGN:\tK4TAB\t \r\n" + Qso("K4TAB", "08"));
  PutCabrillo("K5BIG", "CALLSIGN: K5BIG\r\n" + Qso("K5BIG", "300"));  // no zone (not 44)
  PutCabrillo("K6NO", "CALLSIGN: K6NO\r\n" + Qso("K6NO", "00"));     // no zone
  PutCabrillo("K2AA", "CALLSIGN: K2AA\r\n" + Qso("K2AA", "5"));       // known already
  PutCabrillo("#K3AA", "CALLSIGN: K3AA\r\n" + Qso("K3AA", "8"));      // never read
  PutCabrillo("W1NO", "CALLSIGN: W1NO\r\nEND-OF-LOG:\r\n");           // no QSO line
  PutCabrillo("JA1XX", Qso("JA1XX", "45") + "CALLSIGN: JA1XX\r\n");   // CALLSIGN: too late
  PutCabrillo("N1XX", "CALLSIGN: N1XX\r\n" + Qso("N1XY", "8"));       // other sent call
  PutCabrillo("N2XX", "CALLSIGN: N2XY\r\n" + Qso("N2XX", "8"));       // other log call
  vc.Keys("Y ");
  AutoAddCall(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("ZELK.DBA"),
            "K2AA 0 8 \r\n"
            "DL1AA 1 -1 DARC\r\n"
            "K1ABC 0 8 \r\n"
            "K2XX 1 28 \r\n"
            "K4TAB 0 8 \r\n"
            "S50A 2 -1 28A\r\n");
  EXPECT_EQ(LinesStartingWith("There were 5 entries"),
            std::vector<std::string>{"There were 5 entries added to the database."});
  for (const char* error : {"K5BIG.LOG sends zone 300, not 1 to 90.",
                            "K6NO.LOG sends zone 00, not 1 to 90."})
    EXPECT_NE(vc.Transcript().find(error), std::string::npos) << error;
  for (const char* name : {"JA1XX", "N1XX", "N2XX"}) {
    const std::string error = std::string(name) + ".LOG has a problem with the callsign.";
    EXPECT_NE(vc.Transcript().find(error), std::string::npos) << name;
  }
  EXPECT_EQ(vc.Transcript().find("W1NO.LOG"), std::string::npos);
}

// A log named longer than a call names no log once cut to 12: it is skipped,
// as the conversion skips it, instead of stopping the program.
TEST_F(AutoAddCallTest, ALogNamedLongerThanACallIsSkipped) {
  dir.Put("ZELK.DBA", "");
  PutCabrillo("K1ABC_IARU2025", "CALLSIGN: K1ABC\r\n" + Qso("K1ABC", "8"));
  PutCabrillo("DL1AA", "CALLSIGN: DL1AA\r\n" + Qso("DL1AA", "DARC"));
  vc.Keys("Y ");
  AutoAddCall(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  EXPECT_EQ(dir.Get("ZELK.DBA"), "DL1AA 1 -1 DARC\r\n");
}

TEST_F(AutoAddCallTest, NoOrEscapeEndsBeforeAnything) {
  for (const char* keys : {"N", "\x1b"}) {
    PutCabrillo("K1ABC", "CALLSIGN: K1ABC\r\n" + Qso("K1ABC", "8"));
    vc.Keys(keys);
    AutoAddCall(p);
    EXPECT_EQ(vc.KeysLeft(), 0u);
    EXPECT_FALSE(dir.Has("ZELK.DBA"));
  }
}

}  // namespace
}  // namespace zelk
