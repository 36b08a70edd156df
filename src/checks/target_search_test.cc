/*
 * Pins the jump search by its results: fixed lists with hand-worked ranges, pseudo-random logs on
 * which the ascending and counted searches must agree with the stepping one, and the exact lines
 * written in test mode. The builders at the top make lists in which only the minutes matter, since
 * the search looks at nothing else. The last test goes through a program's TargetList, whose count
 * says where the loaded entries end.
 */
#include "checks/target_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "checks/program.h"
#include "platform/test_directory.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

// Entry k at minute step * k.
std::vector<QSORecord> EveryMinutes(int count, int step) {
  std::vector<QSORecord> list(static_cast<size_t>(count));
  // The product has to fit the int16_t minute; the largest made here is 390.
  for (int k = 0; k < count; ++k) list[size_t(k)].minute = int16_t(step * k);
  return list;
}

// `count` entries at each of the given minutes, in order.
std::vector<QSORecord> Runs(std::initializer_list<std::pair<int, int>> runs) {
  // The runs must be given in ascending order of minute, as the search takes its list to be
  // time-ordered.
  std::vector<QSORecord> list;
  for (auto [minute, count] : runs) {
    QSORecord r;
    r.minute = int16_t(minute);
    list.insert(list.end(), size_t(count), r);
  }
  return list;
}

struct Fixture {
  TestDirectory dir;
  RecordedNotices notices;
  // Declared last because it is built from `dir` and `notices`, which must exist before it and
  // outlive it.
  Program p{dir.fs(), notices};
};

struct RangeCase {
  const char* name;
  std::vector<QSORecord> list;
  int source_minute;
  int window;
  AddressRange expected;
};

// In the first case the spot is entry 20 and entries 19 to 21 lie within the window; one more on
// each side gives 18 to 22, only five entries, so five are added at both ends: 13 to 27. With a
// window of 50 the range 14 to 26 already holds 13 entries and stays. A list of three starts with
// a jump of 3 / 2 / 2 = 0, so it gives up before its first probe.
TEST(DetermineAddressRange, PinnedByListAndMinute) {
  const std::vector<RangeCase> cases = {
      // 40 entries at minutes 0, 10, ... 390.
      {"spot at the first probe, widened to 15", EveryMinutes(40, 10), 200, 10, {13, 27}},
      {"wide window needs no widening", EveryMinutes(40, 10), 200, 50, {14, 26}},
      {"spot after two jumps down, clamped at 0", EveryMinutes(40, 10), 50, 10, {0, 12}},
      {"first minute of the list", EveryMinutes(40, 10), 0, 10, {0, 7}},
      {"last minute, clamped at n - 1", EveryMinutes(40, 10), 390, 10, {32, 39}},
      {"before the first entry gives up", EveryMinutes(40, 10), -5, 10, {0, 39}},
      {"after the last entry gives up", EveryMinutes(40, 10), 395, 10, {0, 39}},
      {"minute between two entries", EveryMinutes(40, 10), 205, 10, {14, 27}},
      // Nothing within the window around the spot: exactly 11 entries.
      {"gap at the spot, widened to 11", Runs({{0, 30}, {100, 10}}), 50, 10, {25, 35}},
      {"QSO without time found beside the untimed ones", Runs({{-1, 2}, {30, 38}}), -1, 10, {0, 7}},
      {"three entries never search", EveryMinutes(3, 10), 10, 10, {0, 2}},
      {"empty list", {}, 10, 10, {0, -1}},
      {"four entries, spot at 2", EveryMinutes(4, 10), 25, 10, {0, 3}},
      // 100 entries at minutes 0..99: probes 50, 75, 88, 81, 77.
      {"jumps up and down to the spot", EveryMinutes(100, 1), 77, 10, {66, 88}},
  };
  for (const RangeCase& c : cases) {
    // A new fixture for each case, so that the transcript holds this search's lines alone.
    Fixture f;
    EXPECT_EQ(DetermineAddressRange(f.p, c.list, "K1ABC", c.source_minute, c.window),
              c.expected)
        << c.name;
    EXPECT_EQ(f.notices.Transcript(), "") << c.name;
    // The same from the minutes' counts, where the list has entries.
    std::vector<int16_t> minutes;
    for (const QSORecord& r : c.list) minutes.push_back(r.minute);
    if (minutes.empty()) continue;
    EXPECT_EQ(DetermineAddressRange(CountMinutes(minutes), int(minutes.size()), c.source_minute,
                                    c.window),
              c.expected)
        << c.name << " (counted)";
  }
}

// Minutes known to be ascending, or their counts, give the range stepping
// gives, for logs dense and sparse, with runs of one minute and gaps, at
// every minute.
TEST(DetermineAddressRange, AscendingMinutesGiveTheRangeSteppingGives) {
  // A fixed seed makes the same logs on every run, so a failure can be repeated from the log
  // number, source minute and window it prints.
  uint64_t state = 5;
  auto below = [&state](int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The high bits are taken because the low bits of a generator modulo a power of two repeat
    // after short periods.
    return int((state >> 33) % uint64_t(n));
  };
  for (int log = 0; log < 60; ++log) {
    std::vector<int16_t> minutes;
    // Starts from -1 to 28, so a log can begin with entries at minute -1, the value of a QSO
    // without time.
    int minute = below(30) - 1;
    // One to 300 entries, which takes in logs too short to be searched at all.
    for (int k = 0, count = 1 + below(300); k < count; ++k) {
      minute += below(log % 3 == 0 ? 40 : 3);  // sparse or dense, repeats included
      minutes.push_back(int16_t(minute));
    }
    const MinuteCounts counts = CountMinutes(minutes);
    // `minute` is still the last entry's, so the sources run on to 15 past it, beyond the widest
    // window of 10.
    for (int source = -5; source <= minute + 15; ++source)
      for (int window : {0, 3, 10}) {
        // Passing false makes the search walk to the range's ends entry by entry; this is the
        // reference for the two quicker ways.
        const AddressRange stepped = DetermineAddressRange(minutes, source, window, false);
        ASSERT_EQ(DetermineAddressRange(minutes, source, window, true), stepped)
            << log << " " << source << " " << window;
        if (counts.below.empty()) continue;  // too wide a span
        ASSERT_EQ(DetermineAddressRange(counts, int(minutes.size()), source, window), stepped)
            << "counted " << log << " " << source << " " << window;
      }
  }
}

// The first case reaches entries 3 to 7 before widening, but only the walk down is written, so 7
// never shows in the transcript. Widening by five then gives 0 to 12.
TEST(DetermineAddressRange, TestModeWritesEachStep) {
  struct TraceCase {
    std::vector<QSORecord> list;
    const char* call;
    int source_minute;
    AddressRange expected;
    const char* transcript;
  };
  const std::vector<TraceCase> cases = {
      {EveryMinutes(40, 10), "K1ABC", 50, {0, 12},
       "K1ABC source minute = 50\n"
       "TestAddress = 20 TestAddressJumpSize = 10  190 210\n"
       "TestAddress = 10 TestAddressJumpSize = 5  90 110\n"
       "TestAddress = 5 TestAddressJumpSize = 3  40 60\n"
       "FirstAddress after finding times = 5\n"
       "TargetListMinute (FirstAddress) = 50\n"
       "Dec (FirstAddress) - now equals = 4\n"
       "Dec (FirstAddress) - now equals = 3\n"
       "Detected SecondAddress - FirstAddress < 10\n"
       "Done\n"},
      // Giving up writes no "Done". Eight entries: probes 4 (jump 2), then 6
      // (jump 1) and five single steps held at the clamp 6.
      {EveryMinutes(8, 10), "W1AW", 100, {0, 7},
       "W1AW source minute = 100\n"
       "TestAddress = 4 TestAddressJumpSize = 2  30 50\n"
       "TestAddress = 6 TestAddressJumpSize = 1  50 70\n"
       "TestAddress = 6 TestAddressJumpSize = 1  50 70\n"
       "TestAddress = 6 TestAddressJumpSize = 1  50 70\n"
       "TestAddress = 6 TestAddressJumpSize = 1  50 70\n"
       "TestAddress = 6 TestAddressJumpSize = 1  50 70\n"},
  };
  for (const TraceCase& c : cases) {
    Fixture f;
    // Must be set before the search, which picks at its start whether it has a screen to write to.
    f.p.settings.test_mode = true;
    EXPECT_EQ(DetermineAddressRange(f.p, c.list, c.call, c.source_minute, 10), c.expected);
    EXPECT_EQ(f.notices.Transcript(), c.transcript);
  }
}

TEST(DetermineAddressRangeInTargetList, SearchesTheLoadedEntriesOnly) {
  Fixture f;
  std::vector<QSORecord> list = EveryMinutes(40, 10);
  std::copy(list.begin(), list.end(), f.p.lists.target_list.begin());
  // Stale entries beyond the count are never part of the search.
  f.p.lists.target_list[40].minute = 400;
  f.p.lists.target_list_count = 40;
  // Were the stale entry at minute 400 counted, it would lie within the window and the range would
  // end at 40 instead of 39.
  EXPECT_EQ(DetermineAddressRangeInTargetList(f.p, "K1ABC", 390, 10), (AddressRange{32, 39}));
  EXPECT_EQ(LoadedTargetList(f.p).size(), 40u);
}

}  // namespace
}  // namespace zelk
