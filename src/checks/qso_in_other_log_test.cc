/*
 * Checks the search for one QSO in the worked station's log, whether it reads the records or their
 * compact index. A helper runs one search in a new fixture, and a table runner puts each row
 * through both forms and demands the same entry from both. The tables are split by the size of the
 * other log, because logs of 20 entries or more are searched around the QSO's minute first and
 * smaller ones are gone through whole. The later tests cover the ends of the range, test mode with
 * its key wait, and loading the other log.
 */
#include "checks/qso_in_other_log.h"

#include <gtest/gtest.h>

#include "checks/cross_check_test_fixture.h"
#include "checks/search_windows.h"
#include "checks/target_search.h"
#include "platform/exit.h"

namespace zelk {
namespace {

using namespace testing;
using Bad = std::vector<std::string>;

constexpr CrossCheckResult kFound = CrossCheckResult::kFound;
constexpr CrossCheckResult kNIL = CrossCheckResult::kNotInLog;
constexpr CrossCheckResult kCredited = CrossCheckResult::kCredited;

// One row of a table. The row fixes only the other log and what must come out; the QSO under check
// is always kQso and the own call K1ABC.
struct FindCase {
  const char* name;
  std::vector<QSORecord> other;  // the worked station's log
  CrossCheckResult expected;
  Bad added;                     // bad calls listed afterwards
};

// The QSO under check: K1ABC worked W1AW on 20 CW at minute 200.
const QSORecord kQso = Cw20(200, "W1AW");

// What a search of `other` for `qso` did, in the records or in their compact
// index.
struct Searched {
  CrossCheckResult result;
  const QSORecord* at = nullptr;  // the entry of `other` that decided
  Bad added;                      // bad calls listed afterwards
  std::string transcript;
};

// Runs one search in a fixture of its own, so a bad call listed by one search cannot show up in
// the next. The returned `at` points into the caller's `other`, not into the fixture, so it stays
// valid as long as that vector does.
Searched Search(const std::vector<QSORecord>& other, const QSORecord& qso, bool indexed,
                bool credit) {
  CrossCheckFixture f;
  f.p.reference.rules.partner_bust_credit = credit;
  // K1ABC and K1ABE are database calls, which are not listed as bad. That is why K1ABC/P adds
  // nothing to the bad calls, and why K1ABE, one letter off the own call, earns no credit.
  f.InDatabase("K1ABC", 8);
  f.InDatabase("K1ABE", 8);
  // The index and the own call's number below must come from the same call table: the indexed
  // search compares numbers, not texts, to recognise the own call.
  const LogIndex index = MakeLogIndex(f.p.lists.indexes.Calls(), other);
  SimilarCalls similar;
  // The memory of similar calls must be begun for the own root before a search asks it about any
  // call.
  similar.Begin("K1ABC");
  const OwnCall own{"K1ABC", f.p.lists.indexes.Calls().Number("K1ABC"), similar};
  Searched searched;
  searched.result = indexed ? FindQSOInIndexedLog(f.p, other, index, qso, own, &searched.at)
                            : FindQSOInLoadedLog(f.p, other, qso, "K1ABC", &searched.at);
  searched.added = f.BadCalls();
  searched.transcript = f.notices.Transcript();
  return searched;
}

// Each case is searched in the records and in their compact index alike;
// both find the QSO at the same entry. Without `credit`, the document's
// search; `at`, when given, is the minute of the entry that decided.
void RunCases(const std::vector<FindCase>& cases, bool credit = false,
              const std::vector<int>& at = {}) {
  for (size_t n = 0; n < cases.size(); ++n) {
    const FindCase& c = cases[n];
    std::vector<const QSORecord*> found_at;
    for (const bool indexed : {false, true}) {
      const Searched searched = Search(c.other, kQso, indexed, credit);
      // `at` may be shorter than the table, and -1 skips the check, as for rows that expect no
      // entry.
      if (n < at.size() && at[n] >= 0) {
        EXPECT_TRUE(searched.at && searched.at->minute == at[n]) << c.name;
      }
      found_at.push_back(searched.at);
      EXPECT_EQ(searched.result, c.expected) << c.name << (indexed ? " (indexed)" : "");
      EXPECT_EQ(searched.added, c.added) << c.name << (indexed ? " (indexed)" : "");
      // Test mode is off here, so neither the search nor the listing of a bad call may write a
      // notice.
      EXPECT_EQ(searched.transcript, "") << c.name;
    }
    // Both pointers lead into the same c.other, so equality means the same entry, or null for both
    // when nothing was found.
    EXPECT_EQ(found_at[0], found_at[1]) << c.name;
  }
}

TEST(FindQSOInLoadedLog, LargeOtherLog) {
  // 60 QSOs at minutes 140, 142, ... 258: the search range around minute 200
  // covers about minutes 188 to 212.
  const std::vector<QSORecord> big = Background(60, 140, 2);
  // From 20 entries on, an own call in the range decides at once. Failing that, a lone similar
  // call there is taken, but it is listed as a bust only when close in time: 5 minutes away is
  // listed, 8 is not. With none or several similar calls, the whole log is asked for the own root,
  // so K1ABX and K1ABD together give no match unless K1ABC stands elsewhere, as at minute 380.
  RunCases({
      {"own call in the window", With(big, {Cw20(203, "K1ABC")}), kFound, {}},
      {"own call 30 minutes away, found by the full scan",
       With(big, {Cw20(230, "K1ABC")}), kFound, {}},
      {"own call far away with a portable suffix", With(big, {Cw20(20, "K1ABC/P")}),
       kFound, {}},
      {"lone bust 3 minutes away is listed", With(big, {Cw20(203, "K1ABD")}), kFound,
       {"K1ABD K1ABC"}},
      {"lone bust 5 minutes away is listed", With(big, {Cw20(195, "K1ABD")}), kFound,
       {"K1ABD K1ABC"}},
      {"lone bust 8 minutes away is not listed", With(big, {Cw20(208, "K1ABD")}),
       kFound, {}},
      {"two busts in the window", With(big, {Cw20(198, "K1ABX"), Cw20(203, "K1ABD")}),
       kNIL, {}},
      {"two busts, own call elsewhere",
       With(big, {Cw20(198, "K1ABX"), Cw20(203, "K1ABD"), Cw20(380, "K1ABC")}), kFound,
       {}},
      {"own call after a bust in the window stops the search",
       With(big, {Cw20(203, "K1ABD"), Cw20(205, "K1ABC")}), kFound, {}},
      {"bust only outside the window", With(big, {Cw20(250, "K1ABD")}), kNIL, {}},
      {"own call on another band", With(big, {Qso(BandType::Band40, ModeType::CW, 200, "K1ABC")}),
       kNIL, {}},
      {"own call in another mode",
       With(big, {Qso(BandType::Band20, ModeType::Phone, 200, "K1ABC")}), kNIL, {}},
      // Similar by its root, but a database call is never listed as bad.
      {"portable own call alone in the window", With(big, {Cw20(202, "K1ABC/P")}),
       kFound, {}},
      {"exactly 20 entries: bust 8 minutes away not listed",
       With(Background(19, 100, 10), {Cw20(208, "K1ABD")}), kFound, {}},
  });
}

// With the partner-bust credit, a QSO not in log stands where a call near
// its time shows the own call K1ABC busted; nothing is listed for it.
// (K1ABE is a database call.)
TEST(FindQSOInLoadedLog, PartnerBustCredit) {
  const std::vector<QSORecord> big = Background(60, 140, 2);
  const std::vector<QSORecord> small = Background(17, 100, 10);
  // The credit is tried only after the search has ended in not in log, so the last row, a lone
  // K1ABD at 203, stays kFound and is still listed. The minutes after the rows name the entry that
  // earned the credit: with K1ABX at 198 and K1ABD at 203 it is 198, the first in the list.
  RunCases(
      {
          {"two similar calls in the window: the first in list order",
           With(big, {Cw20(198, "K1ABX"), Cw20(203, "K1ABD")}), kCredited, {}},
          {"two differences", With(big, {Cw20(203, "K1AXD")}), kCredited, {}},
          {"a letter dropped, another changed", With(big, {Cw20(207, "K1BD")}), kCredited, {}},
          {"neighbours swapped and a letter added", With(big, {Cw20(190, "K1BACX")}), kCredited,
           {}},
          {"three differences", With(big, {Cw20(203, "K1XYZ")}), kNIL, {}},
          {"a call of the database is no bust", With(big, {Cw20(203, "K1ABE"), Cw20(204, "K1ABE")}),
           kNIL, {}},
          {"eleven minutes away", With(big, {Cw20(189, "K1AXD")}), kNIL, {}},
          {"another band", With(big, {Qso(BandType::Band40, ModeType::CW, 200, "K1AXD")}), kNIL,
           {}},
          {"small log: two differences ten minutes away", With(small, {Cw20(210, "K1AXD")}),
           kCredited, {}},
          {"small log: eleven minutes away", With(small, {Cw20(211, "K1ABD")}), kNIL, {}},
          {"a found QSO is left as the search found it", With(big, {Cw20(203, "K1ABD")}), kFound,
           {"K1ABD K1ABC"}},
      },
      /*credit=*/true, {198, 203, 207, 190, -1, -1, -1, -1, 210, -1, 203});
}

TEST(FindQSOInLoadedLog, SmallOtherLog) {
  // 17 QSOs at minutes 100, 110, ... 260.
  const std::vector<QSORecord> small = Background(17, 100, 10);
  // Below 20 entries the own root is looked for first in the whole log, at any time, so K1ABC at
  // 260 wins over K1ABD at 200. After that the first similar call within 10 minutes is taken and
  // listed whatever its distance: 8 minutes away is listed here with 19 entries, but not with 20.
  RunCases({
      {"own call at any time", With(small, {Cw20(5, "K1ABC")}), kFound, {}},
      {"own root call at any time", With(small, {Cw20(900, "DL/K1ABC")}), kFound, {}},
      {"19 entries: bust 8 minutes away listed",
       With(Background(18, 100, 10), {Cw20(208, "K1ABD")}), kFound,
       {"K1ABD K1ABC"}},
      {"bust 10 minutes away listed", With(small, {Cw20(210, "K1ABD")}), kFound,
       {"K1ABD K1ABC"}},
      {"bust 11 minutes away", With(small, {Cw20(211, "K1ABD")}), kNIL, {}},
      {"the first bust in list order is listed, not the nearest",
       With(small, {Cw20(192, "K1ABX"), Cw20(201, "K1ABD")}), kFound, {"K1ABX K1ABC"}},
      {"own call beats an earlier bust",
       With(small, {Cw20(200, "K1ABD"), Cw20(260, "K1ABC")}), kFound, {}},
      {"bust on another band", With(small, {Qso(BandType::Band15, ModeType::CW, 200, "K1ABD")}),
       kNIL, {}},
      {"no QSO with the station", small, kNIL, {}},
      {"empty log", {}, kNIL, {}},
  });
}

TEST(FindQSOInIndexedLog, CallsAtTheRangeEndsAreFoundAsGoingThroughTheEntriesFindsThem) {
  // Calls put on the entries at and just beyond the ends of the search range
  // (their minutes kept), in logs of one QSO every two minutes and of two a
  // minute, for QSOs at several minutes: the index, which knows where the
  // own call's first entry lies, finds what going through the entries finds.
  enum End { kFirst, kSecond };
  // A call to write at a place counted from one end of the range: kFirst with -1 is the entry just
  // before it, kSecond with 1 the entry just after it.
  struct Placed {
    End end;
    int offset;  // entries from the end
    const char* call;
  };
  struct Case {
    const char* name;
    std::vector<Placed> placed;
  };
  // The index knows the log's first own call and can answer from it only when that entry lies in
  // the range. With the own call just before the range and again in it, the first one lies
  // outside, so the entries must still be gone through to find the second.
  const std::vector<Case> cases = {
      {"own call on the first entry", {{kFirst, 0, "K1ABC"}}},
      {"own call just before the range", {{kFirst, -1, "K1ABC"}}},
      {"own call on the last entry", {{kSecond, 0, "K1ABC"}}},
      {"own call just after the range", {{kSecond, 1, "K1ABC"}}},
      {"own call just before the range and again in it",
       {{kFirst, -1, "K1ABC"}, {kFirst, 2, "K1ABC"}}},
      {"own call twice in the range", {{kFirst, 1, "K1ABC"}, {kSecond, -1, "K1ABC"}}},
      {"similar calls before the own call",
       {{kFirst, 0, "K1ABD"}, {kFirst, 1, "K1ABX"}, {kSecond, 0, "K1ABC"}}},
      {"a similar call in the range, the own call just before it",
       {{kFirst, -1, "K1ABC"}, {kFirst, 3, "K1ABD"}}},
      {"a similar call in the range, the own call just after it",
       {{kSecond, 1, "K1ABC"}, {kSecond, -3, "K1ABD"}}},
      {"the own call portable in the range, itself just after it",
       {{kFirst, 2, "K1ABC/P"}, {kSecond, 1, "K1ABC"}}},
  };
  // Minutes 140, 142, ... 258, and 150, 150, 151, 151, ... 209, 209.
  std::vector<QSORecord> dense = Background(120, 150, 1);
  // Two entries share each minute, so an end of the range can fall among entries of equal minute:
  // entries 0 and 1 are at 150, 2 and 3 at 151, up to 209.
  for (size_t k = 0; k < dense.size(); ++k) dense[k].minute = int16_t(150 + k / 2);
  const std::vector<std::pair<std::vector<QSORecord>, std::vector<int>>> logs = {
      {Background(60, 140, 2), {160, 181, 200, 207}}, {dense, {170, 181, 190}}};
  for (const auto& [log, minutes] : logs)
    for (const int minute : minutes) {
      const QSORecord qso = Cw20(minute, "W1AW");
      CrossCheckFixture f;
      // The range is worked out on the log before any call is replaced. Only calls change
      // afterwards, never minutes or the number of entries, so it holds for each case below.
      const AddressRange range =
          DetermineAddressRange(f.p, log, qso.call.view(), minute, kCrossCheckWindow);
      for (const Case& c : cases) {
        std::vector<QSORecord> other = log;
        for (const Placed& placed : c.placed)
          other[size_t((placed.end == kFirst ? range.first_address : range.second_address) +
                       placed.offset)]
              .call.Set(placed.call);
        for (const bool credit : {false, true}) {
          const Searched loaded = Search(other, qso, false, credit);
          const Searched indexed = Search(other, qso, true, credit);
          const std::string name = std::string(c.name) + " at minute " +
                                   std::to_string(minute) + (credit ? " with the credit" : "");
          EXPECT_EQ(indexed.result, loaded.result) << name;
          // Turns the pointer into a position in `other`, -1 for none, so that a failure prints
          // entry numbers instead of addresses.
          const auto entry = [&](const QSORecord* at) { return at ? at - other.data() : -1; };
          EXPECT_EQ(entry(indexed.at), entry(loaded.at)) << name;
          EXPECT_EQ(indexed.added, loaded.added) << name;
        }
      }
    }
}

TEST(FindQSOInLoadedLog, TestModeShowsTheRangeAndWaits) {
  CrossCheckFixture f;
  f.p.settings.test_mode = true;
  f.notices.Keys(" ");
  EXPECT_EQ(FindQSOInLoadedLog(f.p, Background(60, 140, 2), kQso, "K1ABC"), kNIL);
  // The range reaches one entry past the 10 minutes on either side: entry 24 is at 140 + 2 * 24 =
  // 188 and entry 36 at 140 + 2 * 36 = 212.
  const std::string& t = f.notices.Transcript();
  EXPECT_NE(t.find("W1AW source minute = 200\n"), std::string::npos) << t;
  EXPECT_NE(t.find("Done\n"
                   "Returned from DetermineAddressRangeInTargetList\n"
                   "W1AW FirstAddress = 24 SecondAddress = 36 FirstMinute = 188 "
                   "SecondMinute = 212\n"),
            std::string::npos)
      << t;
  // The one key supplied must have been used up, which shows that the search did wait.
  EXPECT_EQ(f.notices.KeysLeft(), 0u);
}

TEST(FindQSOInLoadedLog, EscapeAtTheTestModeWaitEndsTheProgram) {
  CrossCheckFixture f;
  f.p.settings.test_mode = true;
  f.notices.Keys("\x1b");
  try {
    // Forty entries are needed to get to the wait at all: a log of fewer than 20 is searched
    // without a range and shows nothing.
    FindQSOInLoadedLog(f.p, Background(40, 0, 10), kQso, "K1ABC");
    FAIL() << "no stop";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, kExitStopped);
  }
}

TEST(FindQSOInOtherLog, LoadsTheWorkedStationsRootCallLog) {
  CrossCheckFixture f;
  f.InDatabase("K1ABC", 8);
  f.OtherLog("W1AW", With(Background(30, 0, 10), {Cw20(201, "K1ABC")}));
  // W1AW/P is reduced to its root W1AW before the log is loaded. The 31 entries checked below are
  // the 30 background ones and the added K1ABC.
  EXPECT_EQ(FindQSOInOtherLog(f.p, Cw20(200, "W1AW/P"), "K1ABC"), kFound);
  EXPECT_EQ(f.p.lists.target_list_count, 31);
  EXPECT_EQ(f.p.lists.target_list_category, "SINGLE-OP W1AW");
  // The log is there but holds K1ABC on 20 metres only, so a QSO on 40 is not in log, which
  // differs from not available.
  EXPECT_EQ(FindQSOInOtherLog(f.p, Qso(BandType::Band40, ModeType::CW, 200, "W1AW"), "K1ABC"),
            kNIL);
}

TEST(FindQSOInOtherLog, NoCurrentLogIsNotJudged) {
  CrossCheckFixture f;
  f.InDatabase("K1ABC", 8);
  f.OtherLog("N2XX", {Cw20(200, "K1ABC")}, /*stale=*/true);
  f.OtherLog("EMPTY", {});
  // A missing log, a stale one and an empty one all give kNotAvailable, so the QSO is not counted
  // as not in log. Only the stale one leaves a notice.
  EXPECT_EQ(FindQSOInOtherLog(f.p, Cw20(200, "W1AW"), "K1ABC"),
            CrossCheckResult::kNotAvailable);
  EXPECT_EQ(FindQSOInOtherLog(f.p, Cw20(200, "N2XX"), "K1ABC"),
            CrossCheckResult::kNotAvailable);
  EXPECT_EQ(FindQSOInOtherLog(f.p, Cw20(200, "EMPTY"), "K1ABC"),
            CrossCheckResult::kNotAvailable);
  EXPECT_EQ(f.notices.Transcript(), "Found older .BWR file for N2XX.\n");
}

}  // namespace
}  // namespace zelk
