#include "checks/qso_findings.h"

#include <gtest/gtest.h>

#include "checks/cross_check_test_fixture.h"
#include "checks/qso_in_other_log.h"

namespace zelk {
namespace {

using namespace testing;

// The verdict table's other_call and other_minute: the entry of the other
// log that decided, on each way the search finds a QSO.
TEST(QSOFindingsTest, TheCrossCheckNotesTheEntryThatDecided) {
  const QSORecord qso = Cw20(200, "W1AW");  // K1ABC worked W1AW on 20 CW
  const std::vector<QSORecord> big = Background(60, 140, 2);
  struct Case {
    const char* name;
    std::vector<QSORecord> other;
    const char* call;
    int minute;
  } const cases[] = {
      {"own call in the window", With(big, {Cw20(203, "K1ABC")}), "K1ABC", 203},
      {"own call found by the full scan", With(big, {Cw20(20, "K1ABC/P")}), "K1ABC/P", 20},
      {"lone bust in the window", With(big, {Cw20(208, "K1ABD")}), "K1ABD", 208},
      {"small log, the first root match", {Cw20(100, "K1ABC/P"), Cw20(300, "K1ABC")},
       "K1ABC/P", 100},
      {"small log, a bust near enough", {Cw20(190, "K1ABD")}, "K1ABD", 190},
  };
  for (const Case& c : cases) {
    CrossCheckFixture f;
    f.InDatabase("K1ABC", 8);
    const QSORecord* found_at = nullptr;
    ASSERT_EQ(FindQSOInLoadedLog(f.p, c.other, qso, "K1ABC", &found_at),
              CrossCheckResult::kFound)
        << c.name;
    QSOFindings findings;
    StartFindings(findings, true, 3);
    NoteFoundAt(findings, 1, found_at);
    SettleFindings(findings);
    const QSOFinding& note = findings.qsos[1];
    EXPECT_TRUE(note.found_in_other_log) << c.name;
    EXPECT_EQ(note.other_call.view(), c.call) << c.name;
    EXPECT_EQ(note.other_minute, c.minute) << c.name;
    EXPECT_FALSE(findings.qsos[0].found_in_other_log || findings.qsos[2].found_in_other_log);
  }
  // Without a table nothing is kept.
  QSOFindings none;
  StartFindings(none, false, 3);
  EXPECT_EQ(FindingOf(none, 1), nullptr);
  EXPECT_TRUE(none.qsos.empty());
}

// A copy made ahead is taken only for the very entry it was made of: one of
// another entry (the other log read again, say) leaves the entry's own.
TEST(QSOFindingsTest, CopiesMadeAheadAreTakenOnlyForTheirEntry) {
  const std::vector<QSORecord> other = {Cw20(100, "K1ABC"), Cw20(110, "K1ABC/P")};
  const std::vector<FoundEntry> ahead = {
      {&other[0], ShortText<12>("K1ABC"), 100}, {&other[0], ShortText<12>("K1ABC"), 100}, {}};
  QSOFindings findings;
  StartFindings(findings, true, 4);
  for (int i = 0; i < 4; ++i) NoteFoundAt(findings, i, &other[i == 0 ? 0 : 1]);
  SettleFindings(findings, ahead);
  const std::pair<const char*, int> expected[] = {
      {"K1ABC", 100}, {"K1ABC/P", 110}, {"K1ABC/P", 110}, {"K1ABC/P", 110}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(findings.qsos[size_t(i)].other_call.view(), expected[i].first) << i;
    EXPECT_EQ(findings.qsos[size_t(i)].other_minute, expected[i].second) << i;
  }
}

}  // namespace
}  // namespace zelk
