#include "checks/who_worked.h"

#include <gtest/gtest.h>

#include "checks/cross_check_test_fixture.h"

namespace zelk {

void PrintTo(const WorkedListEntry& e, std::ostream* os) {
  *os << e.log_name << " " << e.qso_minute << " " << e.qso_frequency;
}

namespace {

using namespace testing;

QSORecord At(int minute, std::string_view call, int frequency) {
  QSORecord r = Cw20(minute, call);
  r.frequency = frequency;
  return r;
}

TEST(WhoWorkedThisStation, CollectsNearbyQSOsFromEveryLogInDirectoryOrder) {
  CrossCheckFixture f;
  // 40 QSOs each at minutes 0, 10, ... 390 besides the ones of interest.
  const std::vector<QSORecord> big = Background(40, 0, 10);
  f.OtherLog("W1AW", With(big, {At(205, "K1ABC", 14010), At(190, "K1ABC", 14011)}));
  f.OtherLog("OH2BH", With(big, {At(200, "K1ABC", 14020),
                                 At(212, "K1ABC", 14021),
                                 At(202, "K1ABC/P", 14022),  // not the root call
                                 Qso(BandType::Band40, ModeType::CW, 201, "K1ABC")}));
  f.OtherLog("#W1XX", With(big, {At(200, "K1ABC", 14030)}));      // "#" log
  f.OtherLog("N2XX", With(Background(24, 100, 10), {At(200, "K1ABC", 14040)}));  // 25 QSOs
  // Beyond the range (minutes 130 to 270 here).
  f.OtherLog("VE3XX", With(big, {At(290, "K1ABC", 14050)}));
  // Minute 200 lies before the log's first QSO: the search gives up and the
  // log is skipped, though that first QSO is a minute away.
  f.OtherLog("JA1XX", With(Background(40, 500, 10), {At(201, "K1ABC", 14060)}));

  const std::vector<WorkedListEntry> worked =
      WhoWorkedThisStation(f.p, "K1ABC/P", BandType::Band20, ModeType::CW, 200);
  // Directory order: JA1XX, N2XX, OH2BH, VE3XX, W1AW; then sorted by minute.
  EXPECT_EQ(worked, (std::vector<WorkedListEntry>{{"W1AW", 190, 14011},
                                                  {"OH2BH", 200, 14020},
                                                  {"W1AW", 205, 14010},
                                                  {"OH2BH", 212, 14021}}));
  EXPECT_EQ(f.p.lists.target_list_category, "SINGLE-OP W1AW");
}

TEST(WhoWorkedThisStation, EqualMinutesKeepTheOrderFoundAndFiftyAtMost) {
  CrossCheckFixture f;
  for (const char* name : {"AA1A", "BB1B", "CC1C"}) {
    std::vector<QSORecord> log = Background(40, 0, 10);
    for (int i = 0; i < 20; ++i) log = With(log, {At(200 - i % 2, "K1ABC", i)});
    f.OtherLog(name, log);
  }
  const std::vector<WorkedListEntry> worked =
      WhoWorkedThisStation(f.p, "K1ABC", BandType::Band20, ModeType::CW, 200);
  ASSERT_EQ(worked.size(), kMaxWorkedList);
  // Each log holds its ten QSOs at minute 199 before those at 200, so the
  // list is full once CC1C's ten at minute 199 are in. Sorted: minute 199
  // from AA1A, BB1B, CC1C, then minute 200 from AA1A and BB1B.
  EXPECT_EQ(worked[0], (WorkedListEntry{"AA1A", 199, 1}));
  EXPECT_EQ(worked[10], (WorkedListEntry{"BB1B", 199, 1}));
  EXPECT_EQ(worked[20], (WorkedListEntry{"CC1C", 199, 1}));
  EXPECT_EQ(worked[29], (WorkedListEntry{"CC1C", 199, 19}));
  EXPECT_EQ(worked[30], (WorkedListEntry{"AA1A", 200, 0}));
  EXPECT_EQ(worked[49], (WorkedListEntry{"BB1B", 200, 18}));
}

TEST(WorkedNearTime, SearchesTheTargetListAsLoaded) {
  struct Case {
    const char* name;
    std::vector<QSORecord> list;
    int minute;
    bool expected;
  };
  const std::vector<QSORecord> big = Background(40, 0, 10);
  const std::vector<QSORecord> small = Background(19, 0, 10);
  const std::vector<Case> cases = {
      {"root call 4 minutes away", With(big, {Cw20(204, "DL/K1ABC")}), 200, true},
      // The range is minutes 140 to 260 here.
      {"beyond the range", With(big, {Cw20(300, "K1ABC")}), 200, false},
      {"another band", With(big, {Qso(BandType::Band40, ModeType::CW, 200, "K1ABC")}), 200,
       false},
      {"another mode", With(big, {Qso(BandType::Band20, ModeType::Phone, 200, "K1ABC")}), 200,
       false},
      {"20 entries: any time", With(small, {Cw20(900, "K1ABC")}), 50, true},
      {"21 entries: near the time only", With(Background(20, 0, 10), {Cw20(900, "K1ABC")}),
       50, false},
  };
  for (const Case& c : cases) {
    CrossCheckFixture f;
    std::copy(c.list.begin(), c.list.end(), f.p.lists.target_list.begin());
    f.p.lists.target_list_count = int16_t(c.list.size());
    EXPECT_EQ(WorkedNearTime(f.p, "K1ABC/P", BandType::Band20, ModeType::CW, c.minute),
              c.expected)
        << c.name;
  }
}

}  // namespace
}  // namespace zelk
