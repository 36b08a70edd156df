// Work on a row of items whose making is independent but whose use must stay
// in order: `make(i)` runs on up to `threads` threads (the caller's one of
// them, whenever the item it needs next is not ready), at most a window of
// items ahead of the one in use; `use(i, result)`
// runs on the calling thread for i = 0, 1, 2 ... in turn, so that screen
// lines, files written, key waits and anything else `use` does come exactly
// as on one thread. `use` returns false to stop: no later item is used, and
// what was made ahead is dropped.
//
// With one thread there is no other thread: each item is made right before
// it is used. `make` must touch only what no `use` changes. An exception
// from `make(i)` comes out of RunInOrder when item i's turn comes; one from
// `use` comes out at once; either way the threads are stopped and joined
// first.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zelk {

// An item as made: its result, or the failure that came instead.
template <class Result>
struct MadeItem {
  std::optional<Result> result;
  std::exception_ptr failure;
};

template <class Result, class Make, class Use>
void RunInOrder(int threads, size_t count, Make make, Use use) {
  if (threads <= 1) {
    for (size_t i = 0; i < count; ++i) {
      Result result = make(i);
      if (!use(i, result)) return;
    }
    return;
  }
  using Slot = MadeItem<Result>;
  const size_t window = size_t(threads) * 4;
  std::vector<Slot> slots(window);
  std::mutex mutex;
  std::condition_variable item_made;     // the caller waits for its item
  std::condition_variable room_to_take;  // the workers wait for an item to take
  size_t next_to_make = 0;  // items below it are taken by a thread
  size_t next_to_use = 0;
  bool stopping = false;

  // Makes item i and files it (called without the lock held).
  auto make_into_slot = [&](size_t i) {
    Slot slot;
    try {
      slot.result.emplace(make(i));
    } catch (...) {
      slot.failure = std::current_exception();
    }
    std::lock_guard lock(mutex);
    slots[i % window] = std::move(slot);
    item_made.notify_one();
  };
  auto ready = [&](size_t i) {
    const Slot& s = slots[i % window];
    return s.result.has_value() || s.failure;
  };

  // Declared before the workers' stopper, so that it outlives their last look at it.
  auto can_take = [&] { return next_to_make < count && next_to_make < next_to_use + window; };
  std::vector<std::jthread> workers;
  struct Stopper {  // stops and joins the workers however the use ends
    std::mutex& mutex;
    std::condition_variable& room_to_take;
    bool& stopping;
    std::vector<std::jthread>& workers;
    ~Stopper() {
      {
        std::lock_guard lock(mutex);
        stopping = true;
      }
      room_to_take.notify_all();
      workers.clear();
    }
  } stopper{mutex, room_to_take, stopping, workers};
  for (int t = 1; t < threads; ++t)
    workers.emplace_back([&] {
      for (;;) {
        size_t i;
        {
          std::unique_lock lock(mutex);
          room_to_take.wait(lock, [&] { return stopping || can_take(); });
          if (stopping) return;
          i = next_to_make++;
        }
        make_into_slot(i);
      }
    });

  for (size_t i = 0; i < count; ++i) {
    std::unique_lock lock(mutex);
    // While item i is not ready, the caller makes the next item nobody has
    // taken (item i itself, when nobody has), rather than wait idle.
    while (!ready(i)) {
      if (!can_take()) {
        // Only the caller moves the window, so waiting, it can only get its item.
        item_made.wait(lock, [&] { return ready(i); });
        break;
      }
      const size_t j = next_to_make++;
      lock.unlock();
      make_into_slot(j);
      lock.lock();
    }
    Slot slot = std::move(slots[i % window]);
    slots[i % window] = Slot{};
    next_to_use = i + 1;  // room for one more item
    lock.unlock();
    room_to_take.notify_one();
    if (slot.failure) std::rethrow_exception(slot.failure);
    if (!use(i, *slot.result)) return;
  }
}

// The same for items too small to hand to a thread one by one: the threads
// take `piece` items at a time. `make` and `use` still see single items, and
// a failure in `make(i)` still comes out at item i's turn.
template <class Result, class Make, class Use>
void RunInOrderInPieces(int threads, size_t count, size_t piece, Make make, Use use) {
  using Made = MadeItem<Result>;
  RunInOrder<std::vector<Made>>(
      threads, (count + piece - 1) / piece,
      [&](size_t p) {
        std::vector<Made> made;
        for (size_t i = p * piece; i < count && i < (p + 1) * piece; ++i) {
          Made& m = made.emplace_back();
          try {
            m.result.emplace(make(i));
          } catch (...) {
            m.failure = std::current_exception();
          }
        }
        return made;
      },
      [&](size_t p, std::vector<Made>& made) {
        for (size_t k = 0; k < made.size(); ++k) {
          if (made[k].failure) std::rethrow_exception(made[k].failure);
          if (!use(p * piece + k, *made[k].result)) return false;
        }
        return true;
      });
}

}  // namespace zelk
