#include "logs/log_index.h"

#include <gtest/gtest.h>

#include <random>

namespace zelk {
namespace {

// Logs whose calls repeat within and across logs, some worked portable or
// with a prefix (another root call), on a few bands and modes.
std::vector<std::shared_ptr<const BinaryLog>> SomeLogs() {
  std::mt19937 random(7);
  const std::vector<std::string> calls = {"K1ABC", "K1ABC/P", "VE3/K1ABC", "DL1XX", "DL1XX/MM",
                                          "G4AAA", "JA1ZZZ", "W1AW",    "W1AW/4",   "OH2BH"};
  std::vector<std::shared_ptr<const BinaryLog>> logs;
  for (int l = 0; l < 12; ++l) {
    BinaryLog log;
    for (int k = 0; k < 30 + l * 7; ++k) {
      QSORecord r;
      r.call.Set(calls[random() % calls.size()] + (random() % 3 == 0 ? std::to_string(l) : ""));
      r.band = BandType(random() % 3);
      r.mode = ModeType(random() % 2);
      r.minute = int16_t(k * 3);
      log.records.push_back(r);
    }
    logs.push_back(std::make_shared<const BinaryLog>(std::move(log)));
  }
  return logs;
}

TEST(LogIndexCacheTest, MakingTheMissingOnesOnThreadsGivesWhatGetInTurnGives) {
  std::vector<std::shared_ptr<const BinaryLog>> logs = SomeLogs();
  for (int threads : {1, 3}) {
    LogIndexCache in_turn, ahead;
    // One index made before, and a log that comes twice.
    in_turn.Get(logs[4]);
    ahead.Get(logs[4]);
    std::vector<std::shared_ptr<const BinaryLog>> asked = logs;
    asked.push_back(logs[2]);
    for (const auto& log : asked) in_turn.Get(log);
    ahead.MakeMissing(asked, threads);

    ASSERT_EQ(ahead.Calls().Size(), in_turn.Calls().Size());
    for (uint32_t n = 0; n < in_turn.Calls().Size(); ++n)
      EXPECT_EQ(ahead.Calls().Text(n), in_turn.Calls().Text(n)) << n;
    for (const auto& log : logs) {
      const LogIndex& a = ahead.Get(log);
      const LogIndex& b = in_turn.Get(log);
      EXPECT_EQ(a.minutes, b.minutes);
      EXPECT_EQ(a.band_modes, b.band_modes);
      EXPECT_EQ(a.calls, b.calls);
      EXPECT_EQ(a.roots_on, b.roots_on);
      EXPECT_EQ(a.calls_on, b.calls_on);
    }
    EXPECT_EQ(ahead.Calls().Size(), in_turn.Calls().Size()) << "Get made nothing again";
  }
}

TEST(LogIndexTest, FirstWithRootOnAndFirstWithCallOnGiveTheFirstRecordOnTheBandAndMode) {
  // Every record against the first one of its root (or its call), band and
  // mode, found by going through the records; also for numbers and bands
  // the log lacks.
  for (const auto& log : SomeLogs()) {
    CallTable calls;
    const LogIndex index = MakeLogIndex(calls, log->records);
    for (uint32_t number = 0; number < calls.Size() + 2; ++number)
      for (uint8_t band_mode = 0; band_mode < 32; ++band_mode) {
        int first_root = -1, first_call = -1;
        for (size_t k = log->records.size(); k-- > 0;) {
          if (index.band_modes[k] != band_mode) continue;
          if (calls.RootNumber(index.calls[k]) == number) first_root = int(k);
          if (index.calls[k] == number) first_call = int(k);
        }
        EXPECT_EQ(FirstWithRootOn(index, number, band_mode), first_root)
            << number << " " << int(band_mode);
        EXPECT_EQ(FirstWithCallOn(index, number, band_mode), first_call)
            << number << " " << int(band_mode);
      }
  }
  CallTable calls;
  EXPECT_EQ(FirstWithRootOn(MakeLogIndex(calls, {}), 0, 0), -1);
  EXPECT_EQ(FirstWithCallOn(MakeLogIndex(calls, {}), 0, 0), -1);
}

TEST(CountMinutesTest, CountsTheRecordsBelowEachMinuteOfAnAscendingSpanOfAFewDays) {
  struct Case {
    const char* name;
    std::vector<int16_t> minutes;
    std::vector<std::pair<int, int>> below;  // minute, records below it; none: not made
  };
  const std::vector<Case> cases = {
      {"untimed, repeated and gapped minutes",
       {-1, -1, 30, 30, 31, 40},
       {{-5, 0}, {-1, 0}, {0, 2}, {30, 2}, {31, 4}, {32, 5}, {40, 5}, {41, 6}, {900, 6}}},
      {"one record", {7}, {{6, 0}, {7, 0}, {8, 1}}},
      {"four days", {0, 5760}, {{5760, 1}, {5761, 2}}},
      {"more than four days", {0, 5761}, {}},
      {"out of order", {5, 3}, {}},
      {"no records", {}, {}},
  };
  for (const Case& c : cases) {
    const MinuteCounts counts = CountMinutes(c.minutes);
    EXPECT_EQ(counts.below.empty(), c.below.empty()) << c.name;
    for (const auto& [minute, below] : c.below)
      EXPECT_EQ(counts.Below(minute), below) << c.name << " " << minute;
  }
}

// Worked out from the counts or read, each record's minute is its own.
TEST(MinuteOfRecordTest, GivesEachRecordsMinuteFromNearOrFar) {
  CallTable calls;
  const std::vector<std::vector<int16_t>> logs = {
      {-1, -1, 30, 30, 31, 40, 40, 40, 95},  // counted: untimed, repeats and gaps
      {5, 3, 9},                             // out of order: read
      {12},
  };
  for (const std::vector<int16_t>& minutes : logs) {
    std::vector<QSORecord> records(minutes.size());
    for (size_t k = 0; k < minutes.size(); ++k) records[k].minute = minutes[k];
    const LogIndex index = MakeLogIndex(calls, records);
    for (size_t k = 0; k < minutes.size(); ++k)
      for (int near : {-30, int(minutes[k]) - 16, int(minutes[k]), int(minutes[k]) + 16, 200})
        EXPECT_EQ(MinuteOfRecord(index, k, near), minutes[k]) << k << " near " << near;
  }
}

}  // namespace
}  // namespace zelk
