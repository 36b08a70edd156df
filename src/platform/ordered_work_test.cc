#include "platform/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/thread_count.h"

namespace zelk {
namespace {

// RunInOrder, or RunInOrderInPieces when `piece` is above 1: each test runs
// both.
template <class Result, class Make, class Use>
void RunEither(int threads, size_t piece, size_t count, Make make, Use use) {
  if (piece > 1)
    RunInOrderInPieces<Result>(threads, count, piece, make, use);
  else
    RunInOrder<Result>(threads, count, make, use);
}

// Items made out of order and at uneven speeds are still used in order.
TEST(OrderedWorkTest, ResultsAreUsedInOrderWhateverTheThreads) {
  for (size_t piece : {1, 16})
  for (int threads : {1, 2, 3, 8}) {
    std::vector<size_t> used;
    RunEither<size_t>(
        threads, piece, 200,
        [](size_t i) {
          if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
          return i * i;
        },
        [&](size_t i, size_t& square) {
          EXPECT_EQ(square, i * i);
          used.push_back(i);
          return true;
        });
    ASSERT_EQ(used.size(), 200u) << threads;
    for (size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], i) << threads;
  }
}

// One thread is the plain loop: each item made right before it is used.
TEST(OrderedWorkTest, OneThreadMakesEachItemJustBeforeItsUse) {
  std::string trace;
  RunInOrder<int>(
      1, 3, [&](size_t i) { trace += "m" + std::to_string(i); return int(i); },
      [&](size_t i, int&) { trace += "u" + std::to_string(i); return true; });
  EXPECT_EQ(trace, "m0u0m1u1m2u2");
}

// A stop uses nothing more; the workers stay within their window ahead.
TEST(OrderedWorkTest, AStopUsesNothingMoreAndMakesLittleAhead) {
  for (size_t piece : {1, 3})
  for (int threads : {1, 4}) {
    std::atomic<size_t> made = 0;
    size_t used = 0;
    RunEither<int>(
        threads, piece, 100000, [&](size_t) { ++made; return 0; },
        [&](size_t i, int&) { ++used; return i < 9; });
    EXPECT_EQ(used, 10u);
    EXPECT_LE(made.load(), piece * (10 / piece + 1 + size_t(threads) * 4));
  }
}

// Ending while the threads wait for room, again and again: what they look
// at while being stopped is still there (a sanitizer build tells).
TEST(OrderedWorkTest, ManyEndsWhileTheThreadsWaitLeaveNothingBehind) {
  size_t used = 0;
  for (int run = 0; run < 2000; ++run)
    RunInOrder<int>(8, 64, [](size_t) { return 0; }, [&](size_t i, int&) {
      ++used;
      return i < 2;
    });
  EXPECT_EQ(used, 6000u);
}

// A failure while making item 5 comes out at item 5's turn; one in use comes
// out at once. Either way every thread is joined (no crash at the end).
TEST(OrderedWorkTest, FailuresComeOutInTurn) {
  for (size_t piece : {1, 4})
  for (int threads : {1, 3}) {
    size_t used = 0;
    EXPECT_THROW(RunEither<int>(
                     threads, piece, 50,
                     [](size_t i) {
                       if (i == 5) throw std::runtime_error("five");
                       return 0;
                     },
                     [&](size_t, int&) { ++used; return true; }),
                 std::runtime_error);
    EXPECT_EQ(used, 5u);
    EXPECT_THROW(RunEither<int>(
                     threads, piece, 50, [](size_t) { return 0; },
                     [](size_t i, int&) -> bool {
                       if (i == 2) throw 2;
                       return true;
                     }),
                 int);
  }
}

TEST(ThreadCountTest, TheSettingOrTheCores) {
  struct Case {
    const char* setting;
    unsigned cores;
    int threads;
  } cases[] = {
      {nullptr, 2, 2}, {nullptr, 0, 1}, {nullptr, 64, kMaxThreads},
      {"1", 8, 1},     {"3", 2, 3},     {"16", 2, 16},
      {"", 2, 2},      {"0", 2, 2},     {"17", 2, 2},
      {"two", 2, 2},   {"2x", 4, 4},    {"-1", 2, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThreadCountFrom(c.setting, c.cores), c.threads)
        << (c.setting ? c.setting : "unset") << " " << c.cores;
}

}  // namespace
}  // namespace zelk
