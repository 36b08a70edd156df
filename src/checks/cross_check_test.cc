/*
 * Runs the cross check on contest directories built for the purpose and compares the report
 * section, the QSO statuses, the bad-call list and the operator messages with fixed expectations.
 * A typical test writes the other stations' logs and the database entry, puts the log under check
 * in the QSOList and only then calls CrossCheck, which marks the QSOs of that list in place. The
 * batch tests share one CrossCheckLogs between calls, so that what an earlier call found about a
 * log holds until it is forgotten.
 */
#include "checks/cross_check.h"

#include <gtest/gtest.h>

#include "checks/bad_calls.h"
#include "checks/cross_check_test_fixture.h"

namespace zelk {
namespace {

using namespace testing;
using S = QSOStatus;


// The status is set by hand because the dupe check does not run in these tests.
QSORecord Dupe(QSORecord r) {
  r.status = QSOStatus::QSODupe;
  return r;
}

// K1ABC's log against a small log (W1AW), a large one (OH2BH), a station
// without a log (N2XX) and one exempt from the cross check (DL0HQ).
struct SmallContest : CrossCheckFixture {
  // The background calls do not resemble K1ABC, so a partner's record is found only where one was
  // added by hand. OH2BH's background runs from minute 0 to 390 in steps of 10, and With places
  // K1ABD at 205 between 200 and 210.
  SmallContest() {
    InDatabase("K1ABC", 8);
    p.reference.ignore_cross_check.entries = {"DL0HQ"};
    OtherLog("W1AW", {Cw20(50, "N2XX"), Cw20(100, "K1ABC"), Cw20(140, "OH2BH")});
    OtherLog("OH2BH", With(Background(40, 0, 10), {Cw20(205, "K1ABD")}));
    // DL0HQ has a current log without K1ABC, so only the exemption keeps a QSO with it from being
    // judged.
    OtherLog("DL0HQ", Background(30, 0, 10));
  }
};

TEST(CrossCheck, WritesTheSectionAndMarksTheNILs) {
  SmallContest f;
  f.LogUnderCheck({
      Cw20(100, "W1AW"),                                  // found
      Dupe(Cw20(105, "W1AW")),                            // not considered
      Cw20(110, "N2XX"),                                  // no log: not judged
      Cw20(120, "DL0HQ/P"),                               // exempt by its root
      Qso(BandType::Band40, ModeType::CW, 150, "W1AW"),   // NIL in a small log
      Cw20(203, "OH2BH"),                                 // found as K1ABD
      Qso(BandType::Band15, ModeType::Phone, 300, "OH2BH"),  // NIL in a large log
  });
  CrossCheck(f.p, &f.report, "K1ABC");

  // Of the seven QSOs the dupe and the exempt one are not considered, which leaves five. N2XX has
  // no log, so four of them are judged, and 4 / 5 gives the 80.0%. The two NILs stay in both
  // counts.
  EXPECT_EQ(f.report.Text(),
            "CROSS CHECK RESULTS\r\n"
            "-------------------\r\n"
            " 40CW  W1AW QSO not found in log.\r\n"
            " 15SSB OH2BH QSO not found in log.\r\n"
            "\r\n"
            "80.0% of your remaining good QSOs were cross checked.\r\n"
            "\r\n"
            "There were 2 bad cross check QSOs removed.\r\n"
            "You had 2 NILs.  A penalty of 2 QSOs will be assessed.\r\n"
            "\r\n");
  EXPECT_EQ(f.Statuses(), (std::vector<S>{S::QSOValid, S::QSODupe, S::QSOValid, S::QSOValid,
                                          S::QSONotInLog, S::QSOValid, S::QSONotInLog}));
  EXPECT_EQ(f.notices.Transcript(), "Performing cross check\n");
  // The bust on OH2BH's side is listed at once, for every later check.
  EXPECT_EQ(f.BadCalls(), (std::vector<std::string>{"K1ABD K1ABC"}));
  EXPECT_TRUE(IsBadCall(f.p, "K1ABD"));
  EXPECT_EQ(f.dir.Get("ZELKLOG.DAT"),
            "Bad call automatically added = K1ABD  Good call = K1ABC\r\n");
  // The TargetList holds the last QSO's station.
  EXPECT_EQ(f.p.lists.target_list_count, 41);
  // The fixture builds the category from the call, so this names the log loaded last; the 41
  // records are its 40 background QSOs and K1ABD.
  EXPECT_EQ(f.p.lists.target_list_category, "SINGLE-OP OH2BH");
}

TEST(CrossCheck, SummaryLines) {
  struct Case {
    const char* name;
    std::vector<QSORecord> log;
    std::string summary;  // the section after its two title lines
  };
  const QSORecord found = Cw20(100, "W1AW");
  const QSORecord nil = Qso(BandType::Band80, ModeType::CW, 100, "W1AW");
  const QSORecord unjudged = Cw20(100, "N2XX");
  // The percentage is judged QSOs over considered ones: one found, one NIL and one station without
  // a log give 2 / 3, or 66.7%. With nothing considered there is nothing to divide by, and the
  // line must still read 0.0%.
  const std::vector<Case> cases = {
      {"all found", {found, found},
       "\r\n100.0% of your remaining good QSOs were cross checked.\r\n\r\n"
       "There were no cross check errors found - congratulations!\r\n\r\n"},
      {"one NIL", {found, nil, unjudged},
       " 80CW  W1AW QSO not found in log.\r\n"
       "\r\n66.7% of your remaining good QSOs were cross checked.\r\n\r\n"
       "There was one bad cross check QSO removed.\r\n"
       "You had one not-in-log.  There will be a penalty of one QSO for this.\r\n\r\n"},
      {"nothing considered", {Dupe(found), Cw20(1, "DL0HQ")},
       "\r\n 0.0% of your remaining good QSOs were cross checked.\r\n\r\n"
       "There were no cross check errors found - congratulations!\r\n\r\n"},
      {"nothing judged", {unjudged, unjudged, unjudged},
       "\r\n 0.0% of your remaining good QSOs were cross checked.\r\n\r\n"
       "There were no cross check errors found - congratulations!\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SmallContest f;
    f.LogUnderCheck(c.log);
    CrossCheck(f.p, &f.report, "K1ABC");
    EXPECT_EQ(f.report.Text(),
              "CROSS CHECK RESULTS\r\n-------------------\r\n" + c.summary)
        << c.name;
  }
}

// G3AAA logged K1ABC twice with two errors (K1AXD at 103, K1BAC? at 152):
// the QSOs stand with the partner-bust credit, and are not-in-log without.
TEST(CrossCheck, CreditedQSOsStandAndGetTheirSummaryLine) {
  struct Case {
    const char* name;
    bool credit;
    std::vector<QSORecord> log;
    std::vector<QSOStatus> statuses;
    std::string summary;  // the section after its two title lines
  };
  // The times are 3 and 2 minutes away from the busted records at 103 and 152, so each QSO has a
  // record of its own to be credited from.
  const QSORecord first = Cw20(100, "G3AAA"), second = Cw20(150, "G3AAA");
  const QSORecord nil = Qso(BandType::Band80, ModeType::CW, 100, "G3AAA");
  // Credited QSOs and NILs both count as judged, which is why all three cases show 100.0%.
  const std::string all_checked = "\r\n100.0% of your remaining good QSOs were cross checked.\r\n\r\n";
  const std::vector<Case> cases = {
      {"one credited", true, {first}, {S::QSOValid},
       all_checked + "There were no cross check errors found - congratulations!\r\n"
                     "One QSO was credited where the other station busted your call.\r\n\r\n"},
      {"two credited and a not-in-log", true, {first, second, nil},
       {S::QSOValid, S::QSOValid, S::QSONotInLog},
       " 80CW  G3AAA QSO not found in log.\r\n" + all_checked +
           "There was one bad cross check QSO removed.\r\n"
           "You had one not-in-log.  There will be a penalty of one QSO for this.\r\n"
           "There were 2 QSOs credited where the other station busted your call.\r\n\r\n"},
      {"without the credit", false, {first, second},
       {S::QSONotInLog, S::QSONotInLog},
       " 20CW  G3AAA QSO not found in log.\r\n 20CW  G3AAA QSO not found in log.\r\n" +
           all_checked + "There were 2 bad cross check QSOs removed.\r\n"
                         "You had 2 NILs.  A penalty of 2 QSOs will be assessed.\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SmallContest f;
    f.p.reference.rules.partner_bust_credit = c.credit;
    f.OtherLog("G3AAA", With(Background(30, 0, 10), {Cw20(103, "K1AXD"), Cw20(152, "K1BAC?")}));
    f.LogUnderCheck(c.log);
    CrossCheck(f.p, &f.report, "K1ABC");
    EXPECT_EQ(f.report.Text(), "CROSS CHECK RESULTS\r\n-------------------\r\n" + c.summary)
        << c.name;
    EXPECT_EQ(f.Statuses(), c.statuses) << c.name;
    // Unlike K1ABD in the first test, neither busted call becomes a bad-call pair, with or without
    // the credit.
    EXPECT_TRUE(f.BadCalls().empty()) << c.name;
  }
}

TEST(CrossCheck, TheSectionFollowsWhatTheReportHolds) {
  SmallContest f;
  f.report.Line("HEADER");
  f.LogUnderCheck({Cw20(100, "W1AW")});
  CrossCheck(f.p, &f.report, "K1ABC");
  EXPECT_TRUE(f.report.Text().starts_with("HEADER\r\nCROSS CHECK RESULTS\r\n"));
}

// Marking and listing must not depend on the report: the K1ABD record at 205 is still matched with
// the QSO at 203.
TEST(CrossCheck, WithoutReportStillMarksAndListsBusts) {
  SmallContest f;
  f.LogUnderCheck({Cw20(203, "OH2BH"), Qso(BandType::Band40, ModeType::CW, 150, "W1AW")});
  CrossCheck(f.p, nullptr, "K1ABC");
  EXPECT_EQ(f.Statuses(), (std::vector<S>{S::QSOValid, S::QSONotInLog}));
  EXPECT_EQ(f.BadCalls(), (std::vector<std::string>{"K1ABD K1ABC"}));
}

TEST(CrossCheck, SkippedLogsWriteNoSection) {
  for (std::string_view call : {"#K1ABC", "K1ABC"}) {
    SmallContest f;
    // W1AW has nothing on 40 m, so this QSO would be a NIL; a status left at QSOValid shows that
    // the log was not judged. The other pass keeps the list empty.
    if (call == "#K1ABC") f.LogUnderCheck({Qso(BandType::Band40, ModeType::CW, 150, "W1AW")});
    CrossCheck(f.p, &f.report, call);  // a "#" log, or an empty QSOList
    EXPECT_EQ(f.report.Text(), "") << call;
    EXPECT_EQ(f.notices.Transcript(), "Performing cross check\n") << call;
    if (call == "#K1ABC") {
      EXPECT_EQ(f.Statuses(), std::vector<S>{S::QSOValid});
    }
  }
}

TEST(CrossCheck, OwnStationWithoutExchangeInTheDatabase) {
  struct Case {
    const char* name;
    int zone;
    const char* exchange;
    bool in_database;
    bool runs;
  };
  // Zone -1 together with an empty text means no exchange; either a zone or a text is enough for
  // the check to run.
  for (const Case& c : std::vector<Case>{{"missing", 8, "", false, false},
                                         {"no exchange", -1, "", true, false},
                                         {"society", -1, "ARRL", true, true},
                                         {"zone", 8, "", true, true}}) {
    CrossCheckFixture f;
    if (c.in_database) f.InDatabase("K1ABC", c.zone, c.exchange);
    f.OtherLog("W1AW", {Cw20(100, "N2XX")});
    f.LogUnderCheck({Cw20(100, "W1AW")});
    // One key is on hand. The complaint takes it, so the keys left show whether the operator was
    // made to wait.
    f.notices.Keys(" ");
    // The station is looked up as K1ABC although the check is given K1ABC/P. W1AW's log holds only
    // N2XX, so a check that runs must leave a NIL.
    CrossCheck(f.p, &f.report, "K1ABC/P");
    const std::string report = f.report.Text();
    const bool complained = f.notices.Transcript().find(
                                "K1ABC is not in the database.  Please add it first.") !=
                            std::string::npos;
    EXPECT_EQ(complained, !c.runs) << c.name;
    EXPECT_EQ(f.notices.KeysLeft(), c.runs ? 1u : 0u) << c.name;
    if (c.runs) {
      EXPECT_EQ(f.Statuses(), std::vector<S>{S::QSONotInLog}) << c.name;
    } else {
      // The title lines are written before the run gives up over the database, so they stand alone
      // here.
      EXPECT_EQ(report, "CROSS CHECK RESULTS\r\n-------------------\r\n") << c.name;
      EXPECT_EQ(f.Statuses(), std::vector<S>{S::QSOValid}) << c.name;
    }
  }
}

TEST(CrossCheck, LogsChangedDuringATestModeKeyWaitAreLoadedAfresh) {
  CrossCheckFixture f;
  const QSORecord on40 = Qso(BandType::Band40, ModeType::CW, 200, "K1ABC");
  f.OtherLog("W1AW", With(Background(30, 0, 10), {Cw20(100, "K1ABC"), on40}));
  // At the first key wait W1AW's log is converted again, without the 40 m
  // QSO; at the second its Cabrillo log becomes newer than the binary log.
  int waits = 0;
  RecordedNotices notices;
  notices.key_source = [&] {
    // OtherLog gives the new files the same time stamps as the old ones, so this change does not
    // show in the times.
    if (++waits == 1) f.OtherLog("W1AW", With(Background(30, 0, 10), {Cw20(100, "K1ABC")}));
    if (waits == 2) f.dir.fs().SetModificationTime("logs/W1AW.log", {2000000, 0});
    return ' ';
  };
  // A second Program on the same directory, tied to the notices with the key source. The fixture's
  // helpers fill only its own Program, so the database is copied over afterwards.
  Program p(f.dir.fs(), notices);
  p.settings.test_mode = true;
  f.InDatabase("K1ABC", 8);
  p.reference.database = f.p.reference.database;
  const std::vector<QSORecord> log = {Cw20(100, "W1AW"),
                                      Qso(BandType::Band40, ModeType::CW, 200, "W1AW"),
                                      Cw20(300, "W1AW")};
  std::copy(log.begin(), log.end(), p.lists.qso_list.begin());
  p.lists.qso_list_count = 3;
  CrossCheck(p, nullptr, "K1ABC");
  EXPECT_EQ(p.lists.qso_list[0].status, S::QSOValid);
  // The first version of W1AW's log held this QSO at minute 200, so a NIL shows that the second
  // version was read. The third QSO, at 300, has no partner record in either version, so its
  // QSOValid can only come from not being judged.
  EXPECT_EQ(p.lists.qso_list[1].status, S::QSONotInLog);
  EXPECT_EQ(p.lists.qso_list[2].status, S::QSOValid);  // not judged: out of date
  EXPECT_NE(notices.Transcript().find("Found older .BWR file for W1AW."), std::string::npos);
}

TEST(CrossCheck, ABatchKeepsWhatItFoundUntilALogIsForgotten) {
  SmallContest f;
  CrossCheckLogs batch;
  f.LogUnderCheck({Cw20(110, "N2XX")});
  CrossCheck(f.p, nullptr, "K1ABC", batch);
  EXPECT_EQ(f.Statuses(), std::vector<S>{S::QSOValid});  // no log: not judged

  // N2XX's log appears, as converting it in the batch would leave it; the
  // batch goes by what it found until the call is forgotten (in any case).
  f.OtherLog("N2XX", {Cw20(300, "W1AW")});
  f.LogUnderCheck({Cw20(110, "N2XX")});
  CrossCheck(f.p, nullptr, "K1ABC", batch);
  EXPECT_EQ(f.Statuses(), std::vector<S>{S::QSOValid});
  ForgetLogFreshness(batch, "n2xx");
  f.LogUnderCheck({Cw20(110, "N2XX")});
  CrossCheck(f.p, nullptr, "K1ABC", batch);
  // Now the new log is read: its only record is W1AW at 300, so the QSO at 110 is a NIL.
  EXPECT_EQ(f.Statuses(), std::vector<S>{S::QSONotInLog});
}

TEST(CrossCheck, ALogFoundMissingByItsNumberStaysMissingUntilForgotten) {
  for (const bool forget_all : {false, true}) {
    SmallContest f;
    CrossCheckLogs batch;
    // The same number goes into each call, so the later ones meet the answer kept under it. Both
    // ways of forgetting, one call or all, must reach that answer too.
    const uint32_t number = f.p.lists.indexes.Calls().Number("N2XX");
    EXPECT_FALSE(LoadOtherLog(f.p, batch, "N2XX", number));
    f.OtherLog("N2XX", {Cw20(300, "W1AW")});
    EXPECT_FALSE(LoadOtherLog(f.p, batch, "N2XX", number));
    if (forget_all)
      ForgetFreshness(batch);
    else
      ForgetLogFreshness(batch, "n2xx");
    EXPECT_TRUE(LoadOtherLog(f.p, batch, "N2XX", number)) << forget_all;
  }
}

TEST(IsIgnoreCrossCheckCall, ExactTextOfAnEntry) {
  CrossCheckFixture f;
  f.p.reference.ignore_cross_check.entries = {"DL0HQ", "W1AW ", "k1abc"};
  EXPECT_TRUE(IsIgnoreCrossCheckCall(f.p, "DL0HQ"));
  // The text is compared as it stands, with the portable sign. CrossCheck passes over DL0HQ/P in
  // the first test because the exemption is asked for with the root.
  EXPECT_FALSE(IsIgnoreCrossCheckCall(f.p, "DL0HQ/P"));
  EXPECT_FALSE(IsIgnoreCrossCheckCall(f.p, "W1AW"));   // the entry keeps its blank
  EXPECT_FALSE(IsIgnoreCrossCheckCall(f.p, "K1ABC"));  // nor is case changed
  EXPECT_TRUE(IsIgnoreCrossCheckCall(f.p, "k1abc"));
}

}  // namespace
}  // namespace zelk
