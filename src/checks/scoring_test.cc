/*
 * Runs the scoring over small logs and compares the written section, the points left in the list
 * and the notices. The fixture loads countries and a zero-point call; Load copies a log into the
 * program, Score runs ScoreLog and returns its text, and Points reads what the run left in the
 * entries, so they are used in that order. The tests of the fatal stop and of the claimed score
 * build programs of their own.
 */
#include "checks/scoring.h"

#include <gtest/gtest.h>

#include <vector>

#include "checks/program.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/recorded_notices_test_fixture.h"
#include "reference/zero_point_calls.h"

namespace zelk {
namespace {

using B = BandType;
using M = ModeType;
using S = QSOStatus;

// The sent zone is 8 throughout, so a log of these is scored with own zone 8 unless a test changes
// its first entry. The points are left for ScoreLog to fill in.
QSORecord Qso(const char* call, BandType band, ModeType mode, int zone, QSOStatus status,
              const char* society = "") {
  QSORecord q;
  q.call.Set(call);
  q.band = band;
  q.mode = mode;
  q.sent_zone = 8;
  q.received_zone = int8_t(zone);
  q.received_society.Set(society);
  q.status = status;
  return q;
}

struct ScoreLogTest : ::testing::Test {
  // The program is built from the directory and the notices, so both have to be declared before
  // it.
  TestDirectory dir{{"rpt", "receipt"}};
  RecordedNotices vc;
  Program program{dir.fs(), vc};

  ScoreLogTest() {
    ReadCountryFile(vc,
                    SplitLines("United States: 05: 08: NA: 0: 0: 5.0: K:\n    K,W,N;\n"
                               "Germany: 14: 28: EU: 0: 0: -1.0: DL:\n    DL,DA;\n"
                               "Japan: 25: 45: AS: 0: 0: -9.0: JA:\n    JA;\n"),
                    "CTY.DAT", program.reference.countries);
    // W3ZZ is a valid QSO in the mixed log, and this entry is what makes it score nothing.
    dir.Put("ZEROPT.DAT", "W3ZZ\r\n");
    LoadZeroPointCalls(vc, dir.fs(), program.reference.zero_point_calls);
  }
  void Load(std::string_view station_call, const std::vector<QSORecord>& qsos) {
    program.lists.station_call = station_call;
    // The entries are copied, so scoring changes the program's list and the shared kMixedLog stays
    // as it was.
    for (size_t i = 0; i < qsos.size(); ++i) program.lists.qso_list[i] = qsos[i];
    program.lists.qso_list_count = int16_t(qsos.size());
  }
  std::string Score(ScoreForm form) {
    TextBuffer report;
    // The log call is W1XX whatever station call was loaded, so a test can make the two differ.
    ScoreLog(program, &report, "W1XX", form);
    return report.Text();
  }
  std::vector<int> Points() const {
    std::vector<int> points;
    for (int i = 0; i < program.lists.qso_list_count; ++i)
      points.push_back(program.lists.qso_list[size_t(i)].qso_points);
    return points;
  }
};

// Every kind of status on two bands and both modes.
const std::vector<QSORecord> kMixedLog = {
    Qso("DL1AA", B::Band20, M::CW, 28, S::QSOValid),
    Qso("DL1AA", B::Band20, M::CW, 28, S::QSODupe),
    Qso("DL2BB", B::Band20, M::Phone, 28, S::QSOValid),  // same band: no new mult
    Qso("JA1AA", B::Band20, M::CW, 45, S::QSONotInLog),
    Qso("W2AA", B::Band40, M::CW, 8, S::QSOValid),
    Qso("W3ZZ", B::Band40, M::CW, 8, S::QSOValid),       // zero-point call
    Qso("DA0HQ", B::Band40, M::CW, -1, S::QSOValid, "DARC"),
    Qso("W4AA", B::Band40, M::CW, 7, S::QSOBadCall),
    Qso("W5AA", B::Band40, M::CW, 5, S::QSOBadExchange),
    Qso("DL3CC", B::Band20, M::CW, 28, S::QSOValid),
};

// The figures follow from kMixedLog. On 40CW W2AA and DA0HQ give 1 each and W4AA costs 3, so 2 - 3
// = -1. On 20CW two valid QSOs of 5 less the 5 of JA1AA leave 5. W3ZZ shows in RAW alone, so the
// other 40CW counts add up to 4, not 5. Zones 8 and 28 and the society DARC make 3 multipliers.
const std::string kMixedSection =
    "MULTIPLIER CALCULATION\r\n"
    "----------------------\r\n"
    "40 Meters Zones (1 mults): 8\r\n"
    "40 Meters Societies (1 mults): DARC\r\n"
    "20 Meters Zones (1 mults): 28\r\n"
    "\r\n"
    "Total ITU Zone multipliers = 2\r\n"
    "Total Society multipliers = 1\r\n"
    "Total multipliers = 3\r\n"
    "Total zero point QSOs = 1\r\n"
    "\r\n"
    "BAND/MODE   RAW  DUPE  BAD EX  BAD CL  NIL  VALID QSOs  PENALTY  QSO POINTS\r\n"
    "---------   ---  ----  ------  ------  ---  ----------  -------  ----------\r\n"
    "   40CW       5     0      1       1    0           2        1          -1\r\n"
    "   20CW       4     1      0       0    1           2        1           5\r\n"
    "   20SSB      1     0      0       0    0           1        0           5\r\n" +
    std::string(100, '-') + "\r\n" +
    "  TOTAL      10     1      1       1    1           5        2           9\r\n"
    "\r\n";

TEST_F(ScoreLogTest, ReportFormCountsEveryStatusAndReadsTheClaimedScore) {
  dir.Put("receipt/W1XX.txt", "W1XX\r\nYour claimed score before log checking = 30\r\n");
  Load("W1XX", kMixedLog);
  // 9 points times 3 multipliers give 27. The error rate is 3 busted QSOs (a bad exchange, a bad
  // call, a not-in-log) out of 10 - 1 dupe = 9, and the shares are 4 and 5 of the 9 points.
  EXPECT_EQ(Score(ScoreForm::kReport),
            kMixedSection +
                "   Claimed score = 30\r\n"
                "     Final score = 27\r\n"
                "      Error rate = 33.3% (100 X (Busted QSOs / Duped QSO total))\r\n"
                "   CW QSO Points = 4 44.4% of Total QSO points\r\n"
                "Phone QSO Points = 5 55.6% of Total QSO points\r\n"
                "      Valid QSOs = 5\r\n");
  // Only the valid QSOs keep their points.
  EXPECT_EQ(Points(), (std::vector<int>{5, 0, 5, 0, 1, 0, 1, 0, 0, 5}));
  // Both messages come from the loading in the fixture; the scoring itself must add none.
  EXPECT_EQ(vc.Transcript(), "There were 3 countries loaded in from CTY.DAT\n"
                             "There were 1 zero point calls loaded in.\n");
  EXPECT_FALSE(dir.Has("TEST.TXT"));
}

TEST_F(ScoreLogTest, TheClaimedScoreIsThatOfTheLogsReceiptAlsoForAPortableCall) {
  dir.Put("receipt/W1XX.txt", "W1XX\r\nYour claimed score before log checking = 30\r\n");
  Load("W1XX/P", kMixedLog);  // the log's own call; its file and receipt are W1XX's
  EXPECT_NE(Score(ScoreForm::kReport).find("\r\n   Claimed score = 30\r\n"), std::string::npos);
}

TEST_F(ScoreLogTest, ReceiptFormEndsWithTheScoreBeforeChecking) {
  Load("W1XX", kMixedLog);
  // The section is the same in both forms. No receipt was put in the directory, so the 27 is
  // computed, not read.
  EXPECT_EQ(Score(ScoreForm::kReceipt),
            kMixedSection + "Your claimed score before log checking = 27\r\n");
}

TEST_F(ScoreLogTest, TestModeListsThePointsOfEveryQSOBeforeTheStatusesCount) {
  program.settings.test_mode = true;
  // The old lines must be gone afterwards, neither added to nor left below the new ones.
  dir.Put("TEST.TXT", "old\r\nlines\r\nhere\r\n");
  Load("W1XX", kMixedLog);
  Score(ScoreForm::kReport);
  // The dupe, W3ZZ and the busted QSOs still show their points here, though the list holds 0 for
  // them once the run is over.
  EXPECT_EQ(dir.Get("TEST.TXT"),
            "DL1AA 5\r\nDL1AA 5\r\nDL2BB 5\r\nJA1AA 5\r\nW2AA 1\r\nW3ZZ 1\r\n"
            "DA0HQ 1\r\nW4AA 3\r\nW5AA 3\r\nDL3CC 5\r\n");
}

TEST_F(ScoreLogTest, AStationThatSentASocietyIsScoredInTheZoneOfItsCall) {
  struct Case {
    const char* sent_society;
    int points;  // DL1AA in zone 28: same zone as DA0HQ's call, or far from zone -1
  } cases[] = {{"DARC", 1}, {"", 5}};
  for (const Case& c : cases) {
    QSORecord q = Qso("DL1AA", B::Band20, M::CW, 28, S::QSOValid);
    // With -1 sent, the 1 point of the first case can only come from the zone looked up for the
    // call, which is Germany's 28.
    q.sent_zone = -1;
    q.sent_society.Set(c.sent_society);
    Load("DA0HQ", {q});
    Score(ScoreForm::kReceipt);
    EXPECT_EQ(Points(), std::vector<int>{c.points}) << c.sent_society;
  }
}

TEST_F(ScoreLogTest, NothingIsWrittenForAnEmptyLogOrNoReport) {
  Load("W1XX", {});
  EXPECT_EQ(Score(ScoreForm::kReport), "");
  Load("W1XX", kMixedLog);
  // A null report must end the run before the list is touched: the points keep their initial 0,
  // where a scored DL1AA would have 5.
  ScoreLog(program, nullptr, "W1XX", ScoreForm::kReport);
  EXPECT_EQ(Points(), (std::vector<int>(10, 0)));
}

TEST_F(ScoreLogTest, AQSOOutsideTheContestBandsAndModesIsAFatalStop) {
  struct Case {
    BandType band;
    ModeType mode;
    const char* message;
  } cases[] = {
      {B::Band30, M::CW, "Improper band! =  30 in W1XX with JA1AA\n"},
      {B::Band20, M::Digital, "Improper mode! = DIG in W1XX with JA1AA\n"},
  };
  for (const Case& c : cases) {
    // Fresh notices for each case keep the transcript down to its one stop.
    RecordedNotices notices;
    Program p{dir.fs(), notices};
    p.lists.station_call = "W1XX";
    p.lists.qso_list[0] = Qso("DL1AA", B::Band20, M::CW, 28, S::QSOValid);
    // The first QSO passes, so the message has to name the second one, JA1AA.
    p.lists.qso_list[1] = Qso("JA1AA", c.band, c.mode, 25, S::QSOValid);
    p.lists.qso_list_count = 2;
    // The stop waits for a key, and this is the one it takes.
    notices.Keys(" ");
    // The halt arrives as a ProgramExit exception, so getting past ScoreLog means that the stop
    // did not happen.
    try {
      TextBuffer report;
      ScoreLog(p, &report, "W1XX", ScoreForm::kReport);
      ADD_FAILURE() << "no stop";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, kExitStopped);
    }
    EXPECT_EQ(notices.Transcript(),
              std::string(c.message) + "[beep]\n[key]\n");
  }
}

TEST(ReadClaimedScoreTest, LastWordOfTheFirstClaimedScoreLine) {
  TestDirectory dir{{"receipt"}};
  RecordedNotices vc;
  Program program{dir.fs(), vc};
  // Of the lines with 1234 and 99 the first counts. The line ending in "lots" is found but holds
  // no number, so it gives the same 0 as a missing line or file.
  struct Case {
    const char* receipt;  // nullptr: no file
    int32_t score;
  } cases[] = {
      {nullptr, 0},
      {"no score here\r\n", 0},
      {"Your claimed score before log checking = 1234\r\n"
       "Your claimed score before log checking = 99\r\n", 1234},
      {"Your claimed score before log checking = lots\r\n", 0},
  };
  // The cases share one directory, so the case without a file has to come first: a receipt put by
  // an earlier case would still be there.
  for (const Case& c : cases) {
    if (c.receipt) dir.Put("receipt/K1ABC.txt", c.receipt);
    EXPECT_EQ(ReadClaimedScore(program, "K1ABC"), c.score) << (c.receipt ? c.receipt : "none");
  }
}

}  // namespace
}  // namespace zelk
