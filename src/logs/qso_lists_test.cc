/*
 * Checks the QSO lists, their loaders and their accessors against log files written to a test
 * directory. Most tests build a current binary log with PutLog, load it, and read the list back
 * through the accessors. Others make the binary log older than its Cabrillo log, or leave out the
 * dates, to drive the conversion path. Limits are tried on both sides of 32000, and fatal stops
 * are checked by exit status and by the last line on the screen.
 */
#include "logs/qso_lists.h"

#include <functional>
#include <map>
#include <random>

#include "logs/binary_log.h"
#include "logs/cabrillo.h"
#include "logs/logs_test_fixture.h"
#include "logs/qso_list_loaders.h"

namespace zelk {
namespace {

// The numbered calls let a test tell from an entry's text which record landed there.
struct QSOListsTest : LogsFixture {
  // A current binary log of `count` records (header count `header_count`
  // when given), their calls C0, C1, ...
  void PutLog(const std::string& call, int count, int header_count = -1) {
    std::vector<QSORecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      records[size_t(i)].call.Set("C" + std::to_string(i));
      // Wraps at 1440, so the minute stays within 0..1439 however many records are made.
      records[size_t(i)].minute = int16_t(i % 1440);
      records[size_t(i)].band = BandType::Band20;
      records[size_t(i)].mode = ModeType::CW;
    }
    std::string bytes = EncodeBinaryLog(call, "CAT " + call, records);
    // The first two bytes are the record count, low byte first: 32500 is written as F4 7E. Only
    // the promise changes; the records that follow stay as encoded.
    if (header_count >= 0) {
      bytes[0] = char(header_count & 0xFF);
      bytes[1] = char(header_count >> 8);
    }
    dir.Put("logs/" + call + ".log", "START-OF-LOG: 3.0\r\n");
    dir.Put("bwr/" + call + ".BWR", bytes);
    // A binary log counts as current unless it is older than its Cabrillo log, so equal times are
    // enough and no loader converts it.
    SameTime("bwr/" + call + ".BWR", "logs/" + call + ".log");
  }
};

TEST_F(QSOListsTest, ListsHaveTheirCapacityFromTheStart) {
  EXPECT_EQ(context.lists.qso_list.size(), 32000u);
  EXPECT_EQ(context.lists.search_list.size(), 32000u);
  EXPECT_EQ(context.lists.target_list.size(), 32000u);
  // The vectors have their full size from the start, so only the counts tell how much is loaded.
  EXPECT_EQ(context.lists.qso_list_count, 0);
  EXPECT_EQ(context.lists.target_list_count, 0);
}

TEST_F(QSOListsTest, LoadersFillListAndHeader) {
  PutLog("K1ABC", 3);
  ASSERT_TRUE(LoadLogIntoQSOArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.qso_list_count, 3);
  EXPECT_EQ(context.lists.station_call, "K1ABC");
  EXPECT_EQ(context.lists.category, "CAT K1ABC");
  EXPECT_EQ(GetQSOListCall(context, 2), "C2");
  SetQSOListStatus(context, 1, QSOStatus::QSODupe);
  EXPECT_EQ(GetQSOListQSOListEntry(context, 1).status, QSOStatus::QSODupe);

  // The same log goes into a second list, which has its own count and category.
  ASSERT_TRUE(LoadLogIntoTargetArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.target_list_count, 3);
  EXPECT_EQ(context.lists.target_list_category, "CAT K1ABC");
  EXPECT_EQ(GetTargetListCall(context, 0), "C0");
  EXPECT_EQ(GetTargetListMinute(context, 2), 2);
  EXPECT_EQ(GetTargetListBand(context, 2), BandType::Band20);
  EXPECT_EQ(GetTargetListMode(context, 2), ModeType::CW);
  // Sixteen characters go in and twelve come back, the length a stored call is cut to.
  SetTargetListCall(context, 0, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(GetTargetListCall(context, 0), "ABCDEFGHIJKL");

  ASSERT_TRUE(LoadLogIntoSearchArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.search_list_count, 3);
  EXPECT_EQ(GetSearchListCall(context, 1), "C1");
  EXPECT_EQ(GetSearchListQSOListEntry(context, 1).call, "C1");
}

TEST_F(QSOListsTest, ShorterLogLeavesOlderEntriesBeyondTheCount) {
  PutLog("K1ABC", 5);
  PutLog("N2AB", 2);
  ASSERT_TRUE(LoadLogIntoTargetArray(context, "K1ABC"));
  // Two records replace C0 and C1 only, so entry 4 still comes from the first log.
  ASSERT_TRUE(LoadLogIntoTargetArray(context, "N2AB"));
  EXPECT_EQ(context.lists.target_list_count, 2);
  EXPECT_EQ(GetTargetListCall(context, 4), "C4");  // stale, never read
}

// Fills that copy only what differs leave the TargetList as copying every
// load in turn would, also after other writes to it.
TEST_F(QSOListsTest, FillsAsLoadedLeaveWhatLoadingInTurnLeaves) {
  // A fixed seed makes every run use the same sequence of loads.
  std::mt19937 random(3);
  std::vector<std::shared_ptr<const BinaryLog>> logs;
  for (int l = 0; l < 6; ++l) {
    BinaryLog log;
    // Gives logs of 5, 14, 23, 32, 41 and 50 records, so later loads are sometimes shorter and
    // sometimes longer than earlier ones.
    log.records.resize(size_t(5 + 9 * l));
    for (size_t k = 0; k < log.records.size(); ++k)
      log.records[k].call.Set(std::to_string(l) + "C" + std::to_string(k));
    logs.push_back(std::make_shared<const BinaryLog>(std::move(log)));
  }
  // A plain model of the list: every load is copied into it whole, without the range bookkeeping
  // under test.
  std::vector<QSORecord> expected(kMaxRecords);
  PutLog("K1ABC", 20);
  std::vector<std::shared_ptr<const BinaryLog>> loads;
  for (int round = 0; round < 300; ++round) {
    // The same loads again, right after another write.
    const bool again = round > 0 && (round % 23 == 0 || round % 37 == 0);
    // Round 36 overwrites the list and round 37 repeats the former loads. If the loader kept the
    // old ranges, that repeat would copy nothing over its entries and the comparison would fail.
    if (round % 37 == 36) {
      ASSERT_TRUE(LoadLogIntoTargetArray(context, "K1ABC"));
      for (int k = 0; k < 20; ++k) expected[size_t(k)].call.Set("C" + std::to_string(k));
      continue;
    }
    // The same trap with a single entry: rounds 22 and 23 show that an accessor's write also makes
    // the fill forget its ranges.
    if (round % 23 == 22) {
      SetTargetListCall(context, 3, "X");
      expected[3].call.Set("X");
      continue;
    }
    if (!again) {
      loads.clear();
      // Draws zero to three loads. Zero covers the fill that must change nothing, and the same log
      // may be drawn twice.
      for (int n = int(random() % 4); n-- > 0;) loads.push_back(logs[random() % logs.size()]);
    }
    for (const auto& load : loads)
      std::copy(load->records.begin(), load->records.end(), expected.begin());
    FillTargetListAsLoaded(context.lists, loads);
    // Sixty entries cover the longest log of 50 and ten beyond it, which no load may touch.
    for (size_t k = 0; k < 60; ++k)
      ASSERT_EQ(context.lists.target_list[k].call, expected[k].call) << round << " " << k;
  }
}

TEST_F(QSOListsTest, SearchListTwiceGivesTheSameContents) {
  PutLog("K1ABC", 4);
  ASSERT_TRUE(LoadLogIntoSearchArray(context, "K1ABC"));
  std::vector<std::string> first;
  for (int i = 0; i < 4; ++i) first.push_back(GetSearchListCall(context, i));
  // The second load must replace the entries from the front, not append to them.
  ASSERT_TRUE(LoadLogIntoSearchArray(context, "K1ABC"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(GetSearchListCall(context, i), first[size_t(i)]);
}

TEST_F(QSOListsTest, StaleBinaryLog) {
  dir.Put("DATEFILE", "");
  dir.Put("logs/K1ABC.log",
          "START-OF-LOG: 3.0\r\nQSO: 14025 CW 2006-07-08 1300 K1ABC 599 8 N2AB 599 5\r\n");
  PutLog("N2AB", 2);
  ASSERT_TRUE(LoadLogIntoTargetArray(context, "N2AB"));
  // Seven records, unlike the single QSO in the Cabrillo log, so the counts below show which of
  // the two was loaded.
  dir.fs().WriteFile("BWR\\K1ABC.BWR", EncodeBinaryLog("K1ABC", "", std::vector<QSORecord>(7)));
  MakeOlder("bwr/K1ABC.BWR", "logs/K1ABC.log");
  // The TargetList loader does not convert, so it refuses the older file and leaves the two N2AB
  // entries in place.
  EXPECT_FALSE(LoadLogIntoTargetArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.target_list_count, 2);
  EXPECT_EQ(GetTargetListCall(context, 0), "C0");
  // The QSOList loader converts it.
  ASSERT_TRUE(LoadLogIntoQSOArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.qso_list_count, 1);
  EXPECT_EQ(GetQSOListCall(context, 0), "N2AB");
  // Now succeeds because the QSOList loader has just written a current binary log, with one record
  // instead of seven.
  EXPECT_TRUE(LoadLogIntoTargetArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.target_list_count, 1);
}

// While DATEFILE dates no day, a log the loaders would convert is refused
// before a file is touched: no binary log dated on one day, no ZELKLOG.DAT,
// the old binary log and report kept. A log that does not exist is no
// conversion and is not refused.
TEST_F(QSOListsTest, WithoutADatedDayNoLoaderConverts) {
  // No dates at all, only one noted line, which is the state in which a conversion must be
  // refused.
  context.dates = DateTable{{}, {{1, "2006-07-08 = x"}}};
  dir.Put("logs/K1ABC.log",
          "START-OF-LOG: 3.0\r\nQSO: 14025 CW 2006-07-08 1300 K1ABC 599 8 N2AB 599 5\r\n"
          "QSO: 14025 CW 2006-07-09 0100 K1ABC 599 8 W1AW 599 8\r\n");
  // Must come before the refusals: the empty transcript shows that a call without a log neither
  // prints nor waits for a key.
  EXPECT_FALSE(LoadLogIntoQSOArray(context, "NOSUCH"));
  EXPECT_EQ(vc.Transcript(), "");
  const std::map<std::string, std::string> before = FilesBelow(dir.path());
  // Both converting loaders, the lookup they share and the conversion itself must refuse alike,
  // also for a call in lower case.
  const std::function<void()> loads[] = {
      [&] { LoadLogIntoQSOArray(context, "K1ABC"); },
      [&] { LoadLogIntoSearchArray(context, "k1abc"); },
      [&] { CurrentOrConvertedLog(context, "K1ABC"); },
      [&] { ConvertCabrilloLog(context, "K1ABC"); },
  };
  for (const auto& load : loads) {
    // The refusal waits for one key. None left afterwards shows that it really waited, and exactly
    // once.
    vc.Keys(" ");
    EXPECT_THROW(load(), CommandRefused);
    EXPECT_EQ(vc.KeysLeft(), 0u);
  }
  // Compared after all four attempts, so a file created, changed or removed by any one of them
  // would show.
  EXPECT_EQ(FilesBelow(dir.path()), before);
  const std::string refusal =
      "\nDATEFILE gives no day number: no QSO of a log could be dated\n[key]\n";
  EXPECT_EQ(vc.Transcript(), refusal + refusal + refusal + refusal);
  // A stale binary log is told as ever, then refused.
  dir.Put("rpt/K1ABC.RPT", "old report");
  dir.fs().WriteFile("BWR\\K1ABC.BWR", EncodeBinaryLog("K1ABC", "", std::vector<QSORecord>(7)));
  MakeOlder("bwr/K1ABC.BWR", "logs/K1ABC.log");
  const std::map<std::string, std::string> stale = FilesBelow(dir.path());
  vc.Keys(" ");
  EXPECT_THROW(LoadLogIntoQSOArray(context, "K1ABC"), CommandRefused);
  EXPECT_EQ(FilesBelow(dir.path()), stale);
  // The message about the older file comes from the first look, before conversion is tried, so it
  // stands ahead of the fifth refusal.
  EXPECT_EQ(vc.Transcript(), refusal + refusal + refusal + refusal +
                                 "Found older .BWR file for K1ABC.\n" + refusal);
}

TEST_F(QSOListsTest, LogWithoutQSOsAndMissingLogs) {
  PutLog("K1ABC", 0);
  // The binary log is current but holds no records: the load goes through, yet the result is false
  // and the count is 0.
  EXPECT_FALSE(LoadLogIntoQSOArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.qso_list_count, 0);
  EXPECT_FALSE(LoadLogIntoQSOArray(context, "NOSUCH"));
  EXPECT_FALSE(LoadLogIntoTargetArray(context, "NOSUCH"));
  // A reverse log is opened without a look for it first, so its absence is an exception here and
  // not a false result.
  EXPECT_THROW(LoadBRCLogIntoTargetArray(context, "NOSUCH"), IoFailure);
}

TEST_F(QSOListsTest, FullLogLoadsIntoEveryList) {
  // Exactly the capacity, the largest log that all three loaders must still accept.
  PutLog("K1ABC", 32000);
  ASSERT_TRUE(LoadLogIntoQSOArray(context, "K1ABC"));
  ASSERT_TRUE(LoadLogIntoSearchArray(context, "K1ABC"));
  ASSERT_TRUE(LoadLogIntoTargetArray(context, "K1ABC"));
  EXPECT_EQ(context.lists.qso_list_count, 32000);
  // Entries 1599 and 1600 lie on either side of the first page boundary, and 31999 is the last
  // entry of the last page.
  EXPECT_EQ(GetQSOListCall(context, 1599), "C1599");
  EXPECT_EQ(GetQSOListCall(context, 1600), "C1600");
  EXPECT_EQ(GetTargetListCall(context, 31999), "C31999");
}

TEST_F(QSOListsTest, OverfullLogStopsEachLoader) {
  // One record too many. The first two loaders reach the bounds check in Fill, while the
  // TargetList loader stops earlier with a message naming the call.
  PutLog("K1ABC", 32001);
  EXPECT_EQ(StopStatus([&] { LoadLogIntoQSOArray(context, "K1ABC"); }), kExitStopped);
  EXPECT_EQ(LastScreenLine(), "Address too large in FUNCTION LoadLogIntoQSOArray");
  EXPECT_EQ(StopStatus([&] { LoadLogIntoSearchArray(context, "K1ABC"); }), kExitStopped);
  EXPECT_EQ(LastScreenLine(), "Address too large in FUNCTION LoadLogIntoSearchArray");
  EXPECT_EQ(StopStatus([&] { LoadLogIntoTargetArray(context, "K1ABC"); }), kExitStopped);
  EXPECT_EQ(LastScreenLine(), "K1ABC has too many calls for target list!!");
  // The target list's check comes before any record is read.
  PutLog("N2AB", 10, 32500);
  EXPECT_EQ(StopStatus([&] { LoadLogIntoTargetArray(context, "N2AB"); }), kExitStopped);
  EXPECT_EQ(LastScreenLine(), "N2AB has too many calls for target list!!");
  // The header promises 32500 but only 10 records follow, so Fill reports a file that is too short
  // instead of an address that is too large.
  EXPECT_THROW(LoadLogIntoQSOArray(context, "N2AB"), IoFailure);
}

TEST_F(QSOListsTest, AccessorsStopAtEntry32000) {
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  QSORecord r;
  // 32000 is the first index out of range. Each accessor passes its own name to the check, so the
  // texts must match exactly, including the full stop after SetTargetListEntry.
  std::vector<Case> cases = {
      {[&] { GetQSOListQSOListEntry(context, 32000); }, "Address too large in FUNCTION GetQSOListQSOListEntry"},
      {[&] { GetQSOListCall(context, 32000); }, "Address too large in FUNCTION GetQSOListCall"},
      {[&] { SetQSOListStatus(context, 32000, QSOStatus::QSODupe); }, "Address too large in PROCEDURE SetQSOListStatus"},
      {[&] { GetSearchListQSOListEntry(context, 32000); }, "Address too large in FUNCTION GetSearchListQSOListEntry"},
      {[&] { GetSearchListCall(context, 32000); }, "Address too large in FUNCTION GetSearchListCall"},
      {[&] { GetTargetListEntry(context, 32000); }, "Address too large in FUNCTION GetTargetListEntry"},
      {[&] { SetTargetListEntry(context, 32000, r); }, "Address too large in PROCEDURE SetTargetListEntry."},
      {[&] { GetTargetListBand(context, 32000); }, "Address too large in FUNCTION GetTargetListBand"},
      {[&] { GetTargetListMode(context, 32000); }, "Address too large in FUNCTION GetTargetListMode"},
      {[&] { GetTargetListFrequency(context, 32000); }, "Address too large in FUNCTION GetTargetListFrequency"},
      {[&] { GetTargetListCall(context, 32000); }, "Address too large in FUNCTION GetTargetListCall"},
      {[&] { SetTargetListCall(context, 32000, "X"); }, "Address too large in PROCEDURE SetTargetListCall"},
      {[&] { GetTargetListMinute(context, 32000); }, "Address too large in FUNCTION GetTargetListMinute"},
  };
  for (const Case& c : cases) {
    // A new accessor needs its own row above, since the loop covers only the calls listed there.
    EXPECT_EQ(StopStatus(c.call), kExitStopped) << c.message;
    EXPECT_EQ(LastScreenLine(), c.message);
  }
  // Below the capacity but beyond the count: stale data, no stop.
  EXPECT_EQ(StopStatus([&] { GetTargetListCall(context, 31999); }), -1);
}

TEST_F(QSOListsTest, ZELKStations) {
  // The fourth character may be anything, even a digit or "/".
  for (const char* call : {"PT5A", "PW5Z", "PT59", "PW5/"}) EXPECT_TRUE(IsZELKStation(call)) << call;
  // These fail by length, by one wrong character among the first three, or by case: the test does
  // not upper-case, so "pt5a" is no team station.
  for (const char* call : {"PT5", "PT5AB", "PX5A", "QT5A", "PT6A", "pt5a", ""})
    EXPECT_FALSE(IsZELKStation(call)) << call;
}

}  // namespace
}  // namespace zelk
