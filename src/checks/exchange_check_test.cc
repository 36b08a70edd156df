/*
 * Runs the exchange check and its two lookup functions against a five-entry database and compares
 * the report text, the QSO statuses and the returned fields with literal expectations. The
 * fixture's constructor fills the database before each test, so a test adds just its unstable
 * calls and QSOs. Whole-check tests go through Run, which returns the report section as text, and
 * then read the statuses the same run left behind. The expected percentages depend on which QSOs
 * the check counts as eligible and which as checked.
 */
#include "checks/exchange_check.h"

#include <gtest/gtest.h>

#include "checks/bad_calls.h"
#include "checks/station_data_test_fixture.h"

namespace zelk {
namespace {

// Expected at the start of each section, even when no error line follows; the lines end in CR LF
// as in the report file.
constexpr const char* kHead = "EXCHANGE CHECK RESULTS\r\n----------------------\r\n";

// The order of the entries matters: K1ABC with zone 8 goes in before K1ABC with zone 5, and the
// lookup takes the front of the list for a call, so 8 is the zone expected throughout. Zone -1
// marks an entry that is judged by its society instead.
struct ExchangeCheckTest : StationDataTest {
  ExchangeCheckTest() {
    AddEntry("K1ABC", 8);
    AddEntry("DA0HQ", -1, "DARC");
    AddEntry("K1ABC", 5);  // only the first entry of a call counts
    AddEntry("W1AW", 8);
    AddEntry("N0ZONE", 0);
  }
  // Passes ExchangeCheck itself to the fixture's Section, so the heading, error lines and summary
  // are compared as one string.
  std::string Run(const std::vector<QSORecord>& qsos) {
    return Section(ExchangeCheck, qsos);
  }
};

// Calls the single-QSO function directly, so neither a QSOList nor a status is involved. Each case
// runs with a report and again with null, since the verdict must not depend on whether a line is
// written.
TEST_F(ExchangeCheckTest, ExchangeIsWrong) {
  struct Case {
    const char* call;
    int8_t zone;
    const char* society;
    const char* line;  // empty when the exchange is not wrong
  };
  // A received society is judged before the zone: K1ABC with 8 and DARC is wrong although 8
  // matches, because a zone entry requires the society to be empty. With no society received the
  // number is shown, hence "-1 should be 8".
  const Case cases[] = {
      {"K1ABC/P", 8, "", ""},
      {"K1ABC/P", 5, "", " 20CW  K1ABC : 5 should be 8"},  // the root call shown
      {"K1ABC", 8, "DARC", " 20CW  K1ABC : DARC should be 8"},
      {"K1ABC", -1, "", " 20CW  K1ABC : -1 should be 8"},
      {"DA0HQ", -1, "DARC", ""},
      {"DA0HQ", -1, "RSGB", " 20CW  DA0HQ : RSGB should be DARC"},
      {"DA0HQ", 28, "", " 20CW  DA0HQ : 28 should be DARC"},
      {"DA0HQ", -1, "", " 20CW  DA0HQ : -1 should be DARC"},
      {"JA1ZZZ", 25, "", ""},  // not in the database: no opinion
      // Numbers that name no ITU zone are wrong whatever the database holds.
      {"JA1ZZZ", 0, "", " 20CW  JA1ZZZ : 0 should be 1 to 90"},
      {"JA1ZZZ", 91, "", " 20CW  JA1ZZZ : 91 should be 1 to 90"},
      {"JA1ZZZ", 99, "", " 20CW  JA1ZZZ : 99 should be 1 to 90"},
      {"JA1ZZZ", 90, "", ""},
      {"JA1ZZZ", 1, "", ""},
      {"JA1ZZZ", -1, "", ""},
      {"K1ABC", 99, "", " 20CW  K1ABC : 99 should be 8"},
      {"DA0HQ", 0, "", " 20CW  DA0HQ : 0 should be DARC"},
      {"N0ZONE", 0, "", " 20CW  N0ZONE : 0 should be 1 to 90"},  // the database's 0 is none
  };
  for (const Case& c : cases) {
    const bool wrong = *c.line != '\0';
    TextWriter report = OpenTextAppend(dir.fs(), "OUT.TXT");
    EXPECT_EQ(ExchangeIsWrong(program, c.call, BandType::Band20, ModeType::CW,
                              c.zone, c.society, &report),
              wrong)
        << c.call << " " << int(c.zone) << " " << c.society;
    report.Close();
    EXPECT_EQ(dir.Get("OUT.TXT"), wrong ? std::string(c.line) + "\r\n" : "") << c.call;
    EXPECT_EQ(ExchangeIsWrong(program, c.call, BandType::Band20, ModeType::CW,
                              c.zone, c.society, nullptr),
              wrong);
    // The report is opened for appending, so the file is emptied here; otherwise the next case
    // would read this case's line as well.
    dir.Put("OUT.TXT", "");
  }
}

TEST_F(ExchangeCheckTest, LookUpExchange) {
  // The portable call is looked up by its root K1ABC, and zone 8 rather than 5 shows that the
  // first of the two entries was used.
  const DatabaseExchange zone = LookUpExchange(program, "K1ABC/P");
  EXPECT_TRUE(zone.found);
  EXPECT_EQ(zone.country, 0);
  EXPECT_EQ(zone.zone, 8);
  EXPECT_EQ(zone.society, "");
  const DatabaseExchange society = LookUpExchange(program, "DA0HQ");
  EXPECT_TRUE(society.found);
  EXPECT_EQ(society.country, 2);
  EXPECT_EQ(society.zone, -1);
  EXPECT_EQ(society.society, "DARC");
  // A call without an entry gives a default DatabaseExchange, so these values are the member
  // initialisers of that struct.
  const DatabaseExchange none = LookUpExchange(program, "JA1ZZZ");
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.country, -1);
  EXPECT_EQ(none.zone, -1);
  EXPECT_EQ(none.society, "");
}

// Four of the six QSOs are eligible, as the dupe and the bad call are skipped before counting.
// W1AW/P is eligible but not checked, while JA1ZZZ counts as checked although the database has no
// entry for it: 3 of 4 gives 75.0%.
TEST_F(ExchangeCheckTest, OnlyValidQSOsOfStableStationsAreJudged) {
  // The list holds the root call, and W1AW/P is still left unjudged because the check compares the
  // root of the logged call. Its zone 3 would otherwise contradict the database's 8.
  AddUnstableCall(program, "W1AW");
  QSORecord dupe = Qso("K1ABC", 3), busted = Qso("K1ABC", 3);
  dupe.status = QSOStatus::QSODupe;
  busted.status = QSOStatus::QSOBadCall;
  EXPECT_EQ(Run({Qso("K1ABC"), Qso("K1ABC/P", 5, "", BandType::Band40, ModeType::Phone),
                 dupe, busted, Qso("W1AW/P", 3), Qso("JA1ZZZ", 25)}),
            std::string(kHead) +
                " 40SSB K1ABC : 5 should be 8\r\n"
                "\r\n"
                "75.0% of your non dupe QSOs had their exchanges checked.\r\n"
                "\r\n"
                "There was only one exchange error found.  This QSO will be removed from your\r\n"
                "score with no penalty.\r\n"
                "\r\n");
  using S = QSOStatus;
  // The skipped QSOs keep the status they came with; just the contradicted K1ABC/P changes.
  EXPECT_EQ(Statuses(), (std::vector<S>{S::QSOValid, S::QSOBadExchange, S::QSODupe,
                                        S::QSOBadCall, S::QSOValid, S::QSOValid}));
  EXPECT_EQ(vc.Transcript(), "Performing ITUZone / Society check against database...\n");
  EXPECT_EQ(vc.CheckColours(), 1);  // the line in the checks' colour
}

// A serial number sent by mistake names no zone: from an unstable station,
// from one the database lacks, on every band, it is a wrong exchange.
TEST_F(ExchangeCheckTest, NumbersThatNameNoZoneAreWrongFromEveryStation) {
  // W1AW has zone 8 in the database, yet its lines say "1 to 90": for an unstable station the
  // check passes no entry on, so there is no zone to suggest. W1AW with 3 names a real zone and is
  // skipped, which leaves 4 of 5 checked, 80.0%.
  AddUnstableCall(program, "W1AW");
  EXPECT_EQ(Run({Qso("W1AW", 99), Qso("W1AW", 95), Qso("JA1ZZZ", 0, "", BandType::Band10),
                 Qso("W1AW", 3), Qso("JA1ZZZ", 25)}),
            std::string(kHead) +
                " 20CW  W1AW : 99 should be 1 to 90\r\n"
                " 20CW  W1AW : 95 should be 1 to 90\r\n"
                " 10CW  JA1ZZZ : 0 should be 1 to 90\r\n"
                "\r\n"
                "80.0% of your non dupe QSOs had their exchanges checked.\r\n"
                "\r\n"
                "There were 3 exchange errors found.  These QSOs will be removed from your\r\n"
                "score with no penalties.\r\n"
                "\r\n");
  using S = QSOStatus;
  EXPECT_EQ(Statuses(), (std::vector<S>{S::QSOBadExchange, S::QSOBadExchange,
                                        S::QSOBadExchange, S::QSOValid, S::QSOValid}));
}

// Covers the summary wordings for no error and for several; the wording for a single error is in
// the test of stable stations above.
TEST_F(ExchangeCheckTest, Summaries) {
  QSORecord dupe = Qso("K1ABC", 3);
  dupe.status = QSOStatus::QSODupe;
  struct Case {
    std::vector<QSORecord> qsos;
    std::string summary;
  };
  // The first case has no eligible QSO at all, so the percentage must come out as 0.0 without a
  // division by zero. In the last case W1AW agrees with its entry, giving three checked and two
  // errors.
  const Case cases[] = {
      {{dupe},
       "\r\n 0.0% of your non dupe QSOs had their exchanges checked.\r\n\r\n"
       "Your ITU Zones and Societies are all correct.  Congratulations!!\r\n\r\n"},
      {{Qso("K1ABC"), Qso("DA0HQ", -1, "DARC")},
       "\r\n100.0% of your non dupe QSOs had their exchanges checked.\r\n\r\n"
       "Your ITU Zones and Societies are all correct.  Congratulations!!\r\n\r\n"},
      {{Qso("K1ABC", 3), Qso("DA0HQ", 28), Qso("W1AW")},
       " 20CW  K1ABC : 3 should be 8\r\n 20CW  DA0HQ : 28 should be DARC\r\n"
       "\r\n100.0% of your non dupe QSOs had their exchanges checked.\r\n\r\n"
       "There were 2 exchange errors found.  These QSOs will be removed from your\r\n"
       "score with no penalties.\r\n\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.qsos), kHead + c.summary);
  }
}

// A null report skips the heading, the error lines and the summary, but the wrong zone 3 must
// still mark its QSO.
TEST_F(ExchangeCheckTest, WithoutAReportOnlyTheStatusesChange) {
  Load({Qso("K1ABC", 3), Qso("K1ABC")});
  ExchangeCheck(program, nullptr);
  EXPECT_EQ(Status(0), QSOStatus::QSOBadExchange);
  EXPECT_EQ(Status(1), QSOStatus::QSOValid);
}

}  // namespace
}  // namespace zelk
