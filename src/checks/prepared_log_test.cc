#include "checks/prepared_log.h"

#include <gtest/gtest.h>

#include "checks/bad_calls.h"
#include "checks/callsign_check.h"
#include "checks/cross_check.h"
#include "checks/cross_check_test_fixture.h"
#include "checks/dupe_check.h"
#include "checks/exchange_check.h"
#include "logs/qso_list_loaders.h"

namespace zelk {
namespace {

using namespace testing;

// K1ABC's log, as a binary log, against a small log (W1AW), a large one
// holding a bust of K1ABC (OH2BH), a station without a log (N2XX) and calls
// in no log and not in the database (a unique, a bust of W1AW's call).
struct Contest : CrossCheckFixture {
  const std::vector<QSORecord> own = {
      Cw20(100, "W1AW"),  Cw20(110, "N2XX"),   Qso(BandType::Band40, ModeType::CW, 150, "W1AW"),
      Cw20(203, "OH2BH"), Cw20(210, "ZZ9ZZZ"), Cw20(220, "W1AX"), Cw20(230, "W1AW/P"),
  };
  Contest() {
    for (const char* call : {"K1ABC", "W1AW", "OH2BH", "N2XX"}) InDatabase(call, 8);
    AddBadCallPair(p.reference.bad_calls, "W1AX", "W1AW");
    OtherLog("K1ABC", own);
    OtherLog("W1AW", {Cw20(50, "N2XX"), Cw20(100, "K1ABC"), Cw20(140, "OH2BH")});
    OtherLog("OH2BH", With(Background(40, 0, 10), {Cw20(205, "K1ABD")}));
  }

  // The three checks of K1ABC's log as a batch runs them, with `prepared`.
  std::string Check(const PreparedLog* made_ahead) {
    EXPECT_TRUE(LoadLogIntoQSOArray(p, "K1ABC"));
    p.scratch.prepared = made_ahead;
    DupeCheck(p, &report);
    CallsignCheck(p, &report);
    ExchangeCheck(p, &report);
    CrossCheck(p, &report, "K1ABC");
    p.scratch.prepared = nullptr;
    std::string statuses;
    for (QSOStatus s : Statuses()) statuses += std::to_string(int(s));
    return report.Text() + statuses + notices.Transcript() + dir.Get("ZELKLOG.DAT");
  }
};

TEST(PreparedLog, TheChecksGiveTheSameWithWorkMadeAhead) {
  Contest plain;
  const std::string expected = plain.Check(nullptr);
  Contest ahead;
  const CheckBatchLogs batch = ReadBatchLogs(ahead.p, {"K1ABC"});
  SimilarCallsPool pool;
  const PreparedLog prepared = PrepareLog(batch, pool, "K1ABC");
  ASSERT_EQ(prepared.qsos.size(), ahead.own.size());
  EXPECT_EQ(ahead.Check(&prepared), expected);
  EXPECT_EQ(ahead.BadCalls(), plain.BadCalls());
  // What was made ahead: the searches in the logs there, the possible calls
  // of the calls outside the database.
  EXPECT_EQ(prepared.qsos[0].search.result, CrossCheckResult::kFound);
  EXPECT_EQ(prepared.qsos[1].other, nullptr);
  EXPECT_EQ(prepared.qsos[3].other->records[size_t(prepared.qsos[3].search.bust)].call.str(),
            "K1ABD");
  EXPECT_FALSE(prepared.qsos[4].database_entry);
  EXPECT_TRUE(prepared.qsos[0].database_entry);
  EXPECT_EQ(prepared.dupes, (std::vector<bool>{false, false, false, false, false, false, true}));
}

// The unstable calls as the batch began, and a call made unstable since:
// the exchange check goes by the list as it stands.
TEST(PreparedLog, TheExchangeCheckGoesByTheUnstableCallsAsTheyStand) {
  Contest plain;
  AddUnstableCall(plain.p, "OH2BH");
  AddUnstableCall(plain.p, "ZZ9ZZZ");  // the one QSO the exchange check gets
  const std::string expected = plain.Check(nullptr);
  Contest ahead;
  AddUnstableCall(ahead.p, "OH2BH");
  const CheckBatchLogs batch = ReadBatchLogs(ahead.p, {"K1ABC"});
  SimilarCallsPool pool;
  const PreparedLog prepared = PrepareLog(batch, pool, "K1ABC");
  EXPECT_TRUE(prepared.qsos[3].unstable);
  EXPECT_FALSE(prepared.qsos[4].unstable);
  AddUnstableCall(ahead.p, "ZZ9ZZZ");
  EXPECT_EQ(ahead.Check(&prepared), expected);
}

// Work made on other data than the check's own is not used: another binary
// log of the same call, the database changed since, another other log.
TEST(PreparedLog, WorkIsUsedOnlyOnTheDataItWasMadeOn) {
  Contest f;
  const CheckBatchLogs batch = ReadBatchLogs(f.p, {"K1ABC"});
  SimilarCallsPool pool;
  const PreparedLog prepared = PrepareLog(batch, pool, "K1ABC");
  f.p.scratch.prepared = &prepared;
  ASSERT_TRUE(LoadLogIntoQSOArray(f.p, "K1ABC"));
  ASSERT_NE(PreparedAt(f.p, 0), nullptr);
  EXPECT_EQ(PreparedAt(f.p, 0)->root, "W1AW");
  EXPECT_EQ(PreparedAt(f.p, int(f.own.size())), nullptr);
  const BinaryLog* w1aw = prepared.qsos[0].other;
  EXPECT_NE(PreparedSearch(f.p, 0, "K1ABC", w1aw), nullptr);
  EXPECT_EQ(PreparedSearch(f.p, 0, "K1ABD", w1aw), nullptr);
  EXPECT_EQ(PreparedSearch(f.p, 0, "K1ABC", prepared.qsos[3].other), nullptr);

  f.InDatabase("ZZ9ZZZ", 8);
  ++f.p.reference.database.version;
  EXPECT_EQ(PreparedAt(f.p, 0), nullptr);
  --f.p.reference.database.version;

  // K1ABC's log written again, its first QSO gone.
  f.OtherLog("K1ABC", std::vector<QSORecord>(f.own.begin() + 1, f.own.end()));
  f.dir.fs().SetModificationTime("bwr/K1ABC.BWR", {1000001, 0});
  f.dir.fs().SetModificationTime("logs/K1ABC.log", {1000001, 0});
  ASSERT_TRUE(LoadLogIntoQSOArray(f.p, "K1ABC"));
  EXPECT_EQ(PreparedAt(f.p, 0), nullptr);
  f.p.scratch.prepared = nullptr;
}

}  // namespace
}  // namespace zelk
