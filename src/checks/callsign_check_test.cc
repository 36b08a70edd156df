/*
 * Runs the callsign check on small QSO lists against a fixed database and bad-call list, and
 * compares the report text exactly, line ends included, along with the status left on each QSO.
 * The fixture fills the reference data once per test. Run passes a list through the check and
 * returns the text, while the tests without a report load the list and call the check directly.
 */
#include "checks/callsign_check.h"

#include <gtest/gtest.h>

#include "checks/bad_calls.h"
#include "checks/station_data_test_fixture.h"

namespace zelk {
namespace {

constexpr const char* kHead = "CALLSIGN CHECK RESULTS\r\n----------------------\r\n";

// The entries are chosen to work together: K1ACB is not among them but has K1ABC and W1ACB as
// possible calls, and DA0HQ shares its society with the DL0XYZ logged below. K1ABX is known only
// as a bad call for K1ABC.
struct CallsignCheckTest : StationDataTest {
  CallsignCheckTest() {
    AddEntry("K1ABC", 8);
    AddEntry("G3ABC", 27);
    AddEntry("K1A", 8);
    AddEntry("W1AW", 8);
    AddEntry("DA0HQ", -1, "DARC");
    AddEntry("W1ACB", 8);
    AddBadCallPair(program.reference.bad_calls, "K1ABX", "K1ABC");
  }
  // The text returned includes whatever the report held before the check, as the last test relies
  // on.
  std::string Run(const std::vector<QSORecord>& qsos) {
    return Section(CallsignCheck, qsos);
  }
};

TEST_F(CallsignCheckTest, EveryCallCorrect) {
  // A maritime mobile call of more than 6 characters is judged by its home
  // call's country.
  EXPECT_EQ(Run({Qso("K1ABC"), Qso("K1ABC/P"), Qso("G3ABC/MM", 27)}),
            std::string(kHead) +
                "Congratulations - all of the callsigns you worked were judged to be correct.\r\n"
                "Unique percentage =  0.0\r\n"
                "\r\n");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Status(i), QSOStatus::QSOValid);
  EXPECT_EQ(vc.Transcript(), "");
}

TEST_F(CallsignCheckTest, EachVerdictWithItsLines) {
  // ZZ9ZZ is not in the database, so without the dupe status it would be reported as a unique.
  QSORecord dupe = Qso("ZZ9ZZ");
  dupe.status = QSOStatus::QSODupe;
  // Four calls are missing from the database: K1ABX, K1ACB, DL0XYZ and JA1ZZZ. The three incorrect
  // ones are K1ABC/G, K1A/MM and K1ABX, two of which are in the database. The percentage is 3
  // uniques of 9 QSOs, the dupe included, which gives 33.3. K1A/MM has just 6 characters, so it is
  // not judged by its home call and fails, while G3ABC/MM passes. JA1ZZZ has no possible calls and
  // so gets no line for them.
  EXPECT_EQ(
      Run({Qso("K1ABC"), dupe, Qso("K1ABC/G"), Qso("K1A/MM"), Qso("G3ABC/MM", 27),
           Qso("K1ABX"), Qso("K1ACB", 8, "", BandType::Band15, ModeType::Phone),
           Qso("DL0XYZ", -1, "DARC"), Qso("JA1ZZZ", 25)}),
      std::string(kHead) +
          " 20CW  K1ABC/G is logged in the wrong country.  The correct country is K.\r\n"
          "\r\n"
          " 20CW  K1A/MM is logged in the wrong country.  The correct country is K.\r\n"
          "\r\n"
          " 20CW  K1ABX is a busted call.  The correct call is K1ABC.\r\n"
          "\r\n"
          " 15SSB K1ACB is unique.  Freq = 14025  Time = 75\r\n"
          "Possible calls : K1ABC W1ACB\r\n"
          "\r\n"
          " 20CW  DL0XYZ is unique.  Freq = 14025  Time = 75\r\n"
          "Possible calls : DA0HQ\r\n"
          "\r\n"
          " 20CW  JA1ZZZ is unique.  Freq = 14025  Time = 75\r\n"
          "\r\n"
          "You had 4 calls in your log which were not found in the database of good\r\n"
          "callsigns.  3 of them have been judged to be incorrect.  These will be\r\n"
          "removed from your score - along with an additional penalty of one QSO per\r\n"
          "busted callsign.\r\n"
          "Unique percentage = 33.3\r\n"
          "\r\n");
  using S = QSOStatus;
  // The three uniques at the end stay QSOValid because the score mode here counts uniques.
  EXPECT_EQ(Statuses(), (std::vector<S>{S::QSOValid, S::QSODupe, S::QSOBadCall,
                                        S::QSOBadCall, S::QSOValid, S::QSOBadCall,
                                        S::QSOValid, S::QSOValid, S::QSOValid}));
}

// The wording depends on how many calls are missing from the database and how many were judged
// incorrect: none missing, none incorrect, some incorrect, or as many incorrect as missing. The
// cases reach each of these.
TEST_F(CallsignCheckTest, Summaries) {
  const std::string all_busted =
      "callsigns.  All of these were judged to be busted calls and will be removed\r\n"
      "from your score - along with an additional penalty of one QSO per busted\r\n"
      "callsign.\r\n";
  struct Case {
    std::vector<QSORecord> qsos;
    std::string summary;
  };
  // One unique in 16 QSOs is exactly 6.25 percent, so the expected 6.3 also fixes how a half is
  // rounded.
  std::vector<QSORecord> one_in_sixteen(16, Qso("K1ABC"));
  one_in_sixteen[3] = Qso("JA1ZZZ");
  const Case cases[] = {
      {{Qso("K1ABX")},
       "You had 1 calls in your log which were not found in the database of good\r\n" +
           all_busted + "Unique percentage =  0.0\r\n"},
      {one_in_sixteen,
       "You had 1 calls in your log which were not found in the database of good\r\n"
       "callsigns.  None of these were judged to be incorrect.\r\n"
       "Unique percentage =  6.3\r\n"},
      {{Qso("K1ABX"), Qso("JA1ZZZ")},
       "You had 2 calls in your log which were not found in the database of good\r\n"
       "callsigns.  1 of them have been judged to be incorrect.  These will be\r\n"
       "removed from your score - along with an additional penalty of one QSO per\r\n"
       "busted callsign.\r\n"
       "Unique percentage = 50.0\r\n"},
      // A wrong country counts as incorrect without being missing from the
      // database, so one unique and one wrong country read as all busted.
      {{Qso("K1ABC/G"), Qso("JA1ZZZ")},
       "You had 1 calls in your log which were not found in the database of good\r\n" +
           all_busted + "Unique percentage = 50.0\r\n"},
      {{Qso("JA1ZZZ")},
       "You had 1 calls in your log which were not found in the database of good\r\n"
       "callsigns.  None of these were judged to be incorrect.\r\n"
       "Unique percentage = 100.0\r\n"},
      // A wrong country alone leaves no call missing from the database.
      {{Qso("K1ABC/G")},
       "Congratulations - all of the callsigns you worked were judged to be correct.\r\n"
       "Unique percentage =  0.0\r\n"},
  };
  for (const Case& c : cases) {
    const std::string report = Run(c.qsos);
    // The summary opens in one of two ways, and the text before it is left out of the comparison.
    const size_t summary = report.find("You had ") != std::string::npos
                               ? report.find("You had ")
                               : report.find("Congratulations");
    // Must stop the test here, as substr would throw if neither opening was found.
    ASSERT_NE(summary, std::string::npos) << report;
    // Compares to the end of the text, so anything written after the closing blank line fails too.
    // The first call names the failing case, so each case needs at least one QSO.
    EXPECT_EQ(report.substr(summary), c.summary + "\r\n") << c.qsos[0].call.str();
  }
}

// In this mode the line for a unique has no frequency or time, and no possible calls follow. K1ACB
// still counts as a unique after becoming a dupe: 1 of 2 QSOs is 50.0 percent. It is not counted
// as incorrect.
TEST_F(CallsignCheckTest, UniquesCountedAsDupes) {
  program.settings.score_mode = ScoreMode::kDoNotCountUniques;
  EXPECT_EQ(Run({Qso("K1ACB"), Qso("K1ABC")}),
            std::string(kHead) +
                " 20CW  K1ACB is unique and will be counted as a dupe.\r\n"
                "\r\n"
                "You had 1 calls in your log which were not found in the database of good\r\n"
                "callsigns.  None of these were judged to be incorrect.\r\n"
                "Unique percentage = 50.0\r\n"
                "\r\n");
  EXPECT_EQ(Status(0), QSOStatus::QSODupe);
  EXPECT_EQ(Status(1), QSOStatus::QSOValid);
}

TEST_F(CallsignCheckTest, WithoutAReportOnlyTheStatusesChange) {
  for (ScoreMode mode : {ScoreMode::kCountUniques, ScoreMode::kDoNotCountUniques}) {
    program.settings.score_mode = mode;
    // Loaded anew for each mode, because the check writes its verdicts into the list.
    Load({Qso("K1ABC/G"), Qso("K1ABX"), Qso("K1ACB"), Qso("K1ABC")});
    CallsignCheck(program, nullptr);
    EXPECT_EQ(Status(0), QSOStatus::QSOBadCall);
    EXPECT_EQ(Status(1), QSOStatus::QSOBadCall);
    EXPECT_EQ(Status(2), mode == ScoreMode::kCountUniques ? QSOStatus::QSOValid
                                                          : QSOStatus::QSODupe);
    EXPECT_EQ(Status(3), QSOStatus::QSOValid);
  }
  EXPECT_EQ(vc.Transcript(), "");
}

// K1ACB is a unique in the tests above; the added pair alone turns it into a busted call, because
// the bad-call list is asked before a call is taken as unique.
TEST_F(CallsignCheckTest, ABadCallAddedByAnEarlierLogCountsForTheNext) {
  EXPECT_TRUE(AddBadCallAutomatically(program, "K1ACB", "K1ABC"));
  Load({Qso("K1ACB")});
  CallsignCheck(program, nullptr);
  EXPECT_EQ(Status(0), QSOStatus::QSOBadCall);
}

// The check appends to the report and must neither clear it nor put a blank line before its
// heading.
TEST_F(CallsignCheckTest, TheSectionFollowsWhatTheReportHolds) {
  report.Line("HEADER");
  EXPECT_EQ(Run({Qso("K1ABC")}),
            "HEADER\r\n" + std::string(kHead) +
                "Congratulations - all of the callsigns you worked were judged to be correct.\r\n"
                "Unique percentage =  0.0\r\n"
                "\r\n");
}

}  // namespace
}  // namespace zelk
