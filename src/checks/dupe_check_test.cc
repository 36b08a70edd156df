/*
 * Tests the dupe check at three levels: DupeCheck on a loaded QSOList, with its report, statuses
 * and screen lines; the dupe sheets on their own, up to the point where none is left; and
 * FindDupes, which must agree with the check or give no answer. Load fills the QSOList of the
 * fixture's Program, and RunCheck returns the section text. Operator messages are read back from
 * the recorded notices, and a key is supplied before a step that waits for one.
 */
#include "checks/dupe_check.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "checks/program.h"
#include "platform/exit.h"
#include "platform/test_directory.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

using B = BandType;
using M = ModeType;

QSORecord Qso(const char* call, BandType band = B::Band20, ModeType mode = M::CW) {
  QSORecord q;
  q.call.Set(call);
  q.band = band;
  q.mode = mode;
  return q;
}

const std::string kTitle = "DUPE CHECK RESULTS\r\n------------------\r\n";
// The line after the dupe count's line, and the section's empty last line.
const std::string kLastSummaryLine =
    "logs, all dupes (marked or unmarked) are treated the same with no penalties.\r\n\r\n";

struct DupeCheckTest : ::testing::Test {
  TestDirectory dir{{"rpt"}};
  RecordedNotices vc;
  Program program{dir.fs(), vc};

  // Whole records are copied, statuses included, so marks from an earlier run in the same Program
  // are overwritten.
  void Load(const std::vector<QSORecord>& qsos) {
    for (size_t i = 0; i < qsos.size(); ++i) program.lists.qso_list[i] = qsos[i];
    program.lists.qso_list_count = int16_t(qsos.size());
  }
  std::string RunCheck(const std::vector<QSORecord>& qsos) {
    Load(qsos);
    TextBuffer report;
    DupeCheck(program, &report);
    return report.Text();
  }
  QSOStatus Status(int i) const { return program.lists.qso_list[size_t(i)].status; }
};

TEST_F(DupeCheckTest, LogsOfFewerThanTwoQSOsAreLeftAlone) {
  for (int count : {0, 1}) {
    std::vector<QSORecord> qsos(size_t(count), Qso("K1ABC"));
    // Not even the section's title lines appear, and the transcript below shows that the screen
    // line is left out too.
    EXPECT_EQ(RunCheck(qsos), "") << count;
  }
  EXPECT_EQ(vc.Transcript(), "");
}

TEST_F(DupeCheckTest, NoDupes) {
  // Same station on another mode or another band is no dupe.
  EXPECT_EQ(RunCheck({Qso("K1ABC"), Qso("K1ABC", B::Band20, M::Phone),
                      Qso("K1ABC", B::Band40)}),
            kTitle + "There were no dupes found in your log.\r\n\r\n");
  EXPECT_EQ(vc.Transcript(), "Checking 3 calls for dupes...\n");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Status(i), QSOStatus::QSOValid);
}

TEST_F(DupeCheckTest, OneDupeIsReportedWithTheCallAsLoggedAndItsListPosition) {
  std::vector<QSORecord> qsos(10, Qso("W9XYZ", B::Band80));
  for (int i = 0; i < 10; ++i) qsos[size_t(i)].call.Set("N" + std::to_string(i) + "AA");
  qsos[2] = Qso("K1ABC");
  qsos[9] = Qso("K1ABC/P");
  EXPECT_EQ(RunCheck(qsos),
            kTitle +
            "K1ABC/P is a dupe on  20CW  at line # 10\r\n\r\n"
            "There was one dupe found.  You might have marked these dupes.  For electronic\r\n" +
            kLastSummaryLine);
  EXPECT_EQ(Status(2), QSOStatus::QSOValid);
  EXPECT_EQ(Status(9), QSOStatus::QSODupe);
}

TEST_F(DupeCheckTest, EveryRepeatAfterTheFirstIsADupe) {
  // The second QSO is marked but not stored again; the third matches the key stored by the first.
  EXPECT_EQ(RunCheck({Qso("OH2BH", B::Band15, M::Phone), Qso("OH2BH", B::Band15, M::Phone),
                      Qso("OH2BH", B::Band15, M::Phone)}),
            kTitle +
            "OH2BH is a dupe on  15SSB at line # 2\r\n"
            "OH2BH is a dupe on  15SSB at line # 3\r\n\r\n"
            "There were 2 dupes found.  You might have marked these dupes.  For electronic\r\n" +
            kLastSummaryLine);
  EXPECT_EQ(Status(0), QSOStatus::QSOValid);
  EXPECT_EQ(Status(1), QSOStatus::QSODupe);
  EXPECT_EQ(Status(2), QSOStatus::QSODupe);
}

TEST_F(DupeCheckTest, WithoutAReportOnlyStatusesAndTheScreenLine) {
  Load({Qso("K1ABC"), Qso("K1ABC")});
  DupeCheck(program, nullptr);
  EXPECT_EQ(Status(1), QSOStatus::QSODupe);
  EXPECT_EQ(vc.Transcript(), "Checking 2 calls for dupes...\n");
}

TEST_F(DupeCheckTest, TheDupeKeyIsTheRootCallUpperCasedToEightCharacters) {
  struct Case {
    const char* first;
    const char* second;
    bool dupe;
  } cases[] = {
      {"K1ABC", "K1ABC/P", true},      {"K1ABC", "DL/K1ABC", true},
      {"K1ABC", "k1abc", true},        {"AB", "XY", true},  // empty root calls
      {"VK2ABCDEF", "VK2ABCDEX", true},  // agree in the first 8
      {"VK2ABCD", "VK2ABCE", false},   {"K1ABC", "K1ABD", false},
  };
  // VK2ABCDEF and VK2ABCDEX differ only in the ninth character, which is cut off, while VK2ABCD
  // and VK2ABCE differ in the seventh and stay apart.
  for (const Case& c : cases) {
    DupeSheets sheets;
    AddCallToDupeSheet(program, sheets, c.first, B::Band20, M::CW);
    EXPECT_EQ(IsDupe(sheets, c.second, B::Band20, M::CW), c.dupe)
        << c.first << " " << c.second;
    EXPECT_FALSE(IsDupe(sheets, c.second, B::Band20, M::Phone));
    // Clearing must empty the set of keys as well as the sheets, or the first call would still be
    // found.
    ClearDupeSheets(sheets);
    EXPECT_FALSE(IsDupe(sheets, c.first, B::Band20, M::CW));
  }
}

// Gives a different dupe call for each number the tests use: even a five-digit one, such as
// Q37351ZZ, has just 8 characters, so nothing is cut off.
std::string NumberedCall(int n) { return "Q" + std::to_string(n) + "ZZ"; }

TEST_F(DupeCheckTest, AddingTellsWhetherTheCallFoundRoom) {
  DupeSheets sheets;
  // One band and mode may take all the sheets: 150 * 249 = 37350 calls find room, and the next one
  // does not.
  for (int n = 1; n <= kMaxDupeSheets * kDupeSheetFull; ++n)
    ASSERT_TRUE(AddCallToDupeSheet(program, sheets, NumberedCall(n), B::Band40, M::CW));
  vc.Keys(" ");
  EXPECT_FALSE(AddCallToDupeSheet(program, sheets, "LASTONE", B::Band40, M::CW));
  EXPECT_EQ(vc.KeysLeft(), 0u);  // the operator was asked for a key
}

TEST_F(DupeCheckTest, FullSheetsOpenFurtherOnesUntilTheTableIsUsedUp) {
  DupeSheets sheets;
  // 250 calls fill the first sheet with 249 and leave one for the second.
  for (int n = 1; n <= 250; ++n)
    AddCallToDupeSheet(program, sheets, NumberedCall(n), B::Band40, M::CW);
  ASSERT_EQ(sheets.sheets.size(), 2u);
  EXPECT_EQ(sheets.sheets[0].number_calls, 249);
  EXPECT_EQ(sheets.sheets[1].number_calls, 1);
  EXPECT_TRUE(IsDupe(sheets, NumberedCall(1), B::Band40, M::CW));
  EXPECT_TRUE(IsDupe(sheets, NumberedCall(250), B::Band40, M::CW));

  // Another band and mode takes the next free sheet, not room on these.
  AddCallToDupeSheet(program, sheets, "K1ABC", B::Band10, M::Phone);
  EXPECT_EQ(sheets.sheets.size(), 3u);
  // 149 * 249 = 37101 calls fill 149 sheets for 40 CW exactly, two of them opened above. With the
  // 10 m phone sheet all 150 are in use, and no message has been given yet, because the last call
  // still found room.
  for (int n = 251; n <= 149 * kDupeSheetFull; ++n)
    AddCallToDupeSheet(program, sheets, NumberedCall(n), B::Band40, M::CW);
  ASSERT_EQ(sheets.sheets.size(), size_t(kMaxDupeSheets));
  EXPECT_EQ(vc.Transcript(), "");

  // The call that finds no room waits for a key, so one has to be ready.
  vc.Keys(" ");
  AddCallToDupeSheet(program, sheets, "LASTONE", B::Band40, M::CW);
  EXPECT_EQ(vc.Transcript(),
            "It appears I am out of dupesheets!!\n[key]\n");
  EXPECT_FALSE(IsDupe(sheets, "LASTONE", B::Band40, M::CW));
  // The 10 m phone sheet still has room.
  AddCallToDupeSheet(program, sheets, "K2ABC", B::Band10, M::Phone);
  EXPECT_TRUE(IsDupe(sheets, "K2ABC", B::Band10, M::Phone));
}

TEST_F(DupeCheckTest, AQSOWithoutBandOrModeIsAFatalStop) {
  struct Case {
    BandType band;
    ModeType mode;
    const char* message;
  } cases[] = {
      {B::NoBand, M::CW, "AddCallToDupeSheet called with AddBand = NoBand.  K1ABC\n"},
      {B::Band20, M::NoMode, "AddCallToDupeSheet called with AddMode = NoMode.  K1ABC\n"},
  };
  for (const Case& c : cases) {
    RecordedNotices notices;
    Program p{dir.fs(), notices};
    // A good QSO comes first because the check does nothing with fewer than two. It also shows
    // that the stop comes from the second QSO, whose call the message names.
    p.lists.qso_list[0] = Qso("W1AW");
    p.lists.qso_list[1] = Qso("K1ABC", c.band, c.mode);
    p.lists.qso_list_count = 2;
    try {
      TextBuffer report;
      DupeCheck(p, &report);
      // Reached only if DupeCheck returns, as a fatal stop leaves by the exception caught below.
      ADD_FAILURE() << "no stop";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, kExitStopped);
    }
    EXPECT_EQ(notices.Transcript(), std::string("Checking 2 calls for dupes...\n") + c.message);
  }
}

// FindDupes with each QSO's DupeCall numbered by its text.
std::optional<std::vector<bool>> FindDupes(const std::vector<QSORecord>& qsos) {
  std::map<std::string, uint32_t> numbers;
  std::vector<uint32_t> dupe_calls;
  // The map's size is taken before the insertion, so new texts get 0, 1, 2 and so on, and a known
  // text gives back its first number. K1ABC, W1AW and k1abc/p become 0, 1 and 0.
  for (const QSORecord& q : qsos)
    dupe_calls.push_back(numbers.emplace(DupeCall(q.call), numbers.size()).first->second);
  // The qualified name picks the function under test, not this helper.
  return zelk::FindDupes(qsos, dupe_calls);
}

// FindDupes gives the check's dupes, and nothing where the check would stop
// or wait.
TEST_F(DupeCheckTest, FindDupesAnswersOnlyWhatTheCheckFindsWithoutStopping) {
  const std::vector<QSORecord> log = {Qso("K1ABC"), Qso("W1AW"), Qso("k1abc/p"),
                                      Qso("K1ABC", B::Band40), Qso("W1AW")};
  // The third QSO repeats the first once its root is upper-cased, and the fifth repeats the
  // second; the fourth has a known call on a new band and is no dupe.
  EXPECT_EQ(FindDupes(log), (std::vector<bool>{false, false, true, false, true}));
  EXPECT_EQ(FindDupes(std::vector<QSORecord>{Qso("W1AW"), Qso("K1ABC", B::NoBand)}),
            std::nullopt);
  EXPECT_EQ(FindDupes(std::vector<QSORecord>{Qso("W1AW"), Qso("K1ABC", B::Band20, M::NoMode)}),
            std::nullopt);
  // 37351 different calls on one band and mode are one more than the sheets hold, so there is no
  // answer. Without the last one they fit exactly.
  std::vector<QSORecord> many;
  for (int n = 1; n <= kMaxDupeSheets * kDupeSheetFull + 1; ++n)
    many.push_back(Qso(NumberedCall(n).c_str()));
  EXPECT_EQ(FindDupes(many), std::nullopt);
  many.pop_back();
  EXPECT_TRUE(FindDupes(many));
}

}  // namespace
}  // namespace zelk
