/*
 * Runs the command on a scripted console: a test stores logs, queues key presses, calls
 * TestWhoWorkedHim and checks the transcript. No keys may be left over, which shows that each
 * queued answer was asked for. LogWith derives call, minute and frequency from one number, so an
 * expected line can be traced back to its QSO.
 */
#include "commands/database/database_test_fixture.h"
#include "commands/station_lists/station_list_commands.h"

namespace zelk {
namespace {

class WhoWorkedCommandTest : public DatabaseCommandTest {
 protected:
  // 30 QSOs (longer logs than 25 are searched), one a minute from minute
  // `start`, with K1ABC at the given minutes on 20 m CW.
  static std::vector<QSORecord> LogWith(std::initializer_list<int> k1abc, int start = 80) {
    std::vector<QSORecord> log;
    for (int minute = start; minute < start + 30; ++minute) {
      QSORecord r = Qso("DL" + std::to_string(minute) + "X", 28);
      for (int at : k1abc)
        if (at == minute) r.call.Set("K1ABC");
      r.minute = int16_t(minute);
      r.frequency = 14000 + minute;
      log.push_back(r);
    }
    return log;
  }
  std::string After(const std::string& text) const {
    const std::string& t = vc.Transcript();
    const size_t at = t.find(text);
    // A missing text gives an empty string, so the comparison fails instead of substr throwing.
    return at == std::string::npos ? "" : t.substr(at + text.size());
  }
};

TEST_F(WhoWorkedCommandTest, QSOsAroundTheTimeInOrderOfMinute) {
  PutLog("W1AW", LogWith({101, 84}));
  PutLog("N1CC", LogWith({95}));
  std::vector<QSORecord> phone = LogWith({90});
  // The log starts at minute 80, so index 10 is minute 90. Minute 84 is found from 100, so 90 lies
  // in the window too and only the mode keeps this QSO out.
  phone[10].mode = ModeType::Phone;  // the QSO at minute 90
  PutLog("S50A", phone);
  vc.Keys("Yk1abc\r1x0\r 100\r20\rcw\r ");
  TestWhoWorkedHim(p);
  EXPECT_EQ(vc.KeysLeft(), 0u);
  // A time that is not a whole number is asked for again.
  EXPECT_EQ(After("possible calls to a specific unique QSO.\n\n"),
            "Okay to proceed? (Y/N): Y\n"
            "Enter callsign to look for : k1abc\n"
            "Enter time (# of minutes into contest) : 1x0\n"
            "Enter time (# of minutes into contest) :  100\n"
            "Enter band (160, 80, 40, 20, 15 or 10) : 20\n"
            "Enter mode (CW or SSB) : cw\n"
            "Number of QSOs found = 3\n\n"
            "  84    14084  W1AW\n"
            "  95    14095  N1CC\n"
            " 101    14101  W1AW\n\n"
            "Press any key to continue...\n");
}

TEST_F(WhoWorkedCommandTest, AnswersThatAreNotOfferedEndTheCommand) {
  PutLog("W1AW", LogWith({100}));
  // In turn: no call, no minute, a band and a mode that are not offered, and a refusal to proceed.
  for (const char* keys : {"Y\r", "YK1ABC\r\r", "YK1ABC\r100\r160m\r", "YK1ABC\r100\r20\rFM\r", "N"}) {
    vc.Keys(keys);
    TestWhoWorkedHim(p);
    EXPECT_EQ(vc.KeysLeft(), 0u) << keys;
  }
  EXPECT_EQ(vc.Transcript().find("Number of QSOs found"), std::string::npos);
}

TEST_F(WhoWorkedCommandTest, NoQSOsFound) {
  PutLog("W1AW", LogWith({100}));
  // The log covers minutes 80 to 109 in CW, far from minute 500 in SSB.
  vc.Keys("YK1ABC\r500\r20\rSSB\r ");
  TestWhoWorkedHim(p);
  EXPECT_NE(vc.Transcript().find("Number of QSOs found = 0\n\nPress any key"), std::string::npos);
}

}  // namespace
}  // namespace zelk
