// Work on many independent items (reports, tables, pages) shared out among
// threads; each item is done exactly once.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zelk {

// Calls work(i) for every i below `count` on up to `threads` threads (the
// calling one among them). The first exception thrown stops the handing out
// of items and is thrown again here once every thread is done.
template <typename Work>
void ParallelFor(size_t count, int threads, Work work) {
  std::atomic<size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failure_mutex;
  const auto worker = [&] {
    for (size_t i; (i = next++) < count;) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failure_mutex);
        if (!failure) failure = std::current_exception();
        next = count;
      }
    }
  };
  std::vector<std::thread> others;
  const size_t extra = std::min<size_t>(threads > 1 ? threads - 1 : 0, count);
  for (size_t t = 0; t < extra; ++t) others.emplace_back(worker);
  worker();
  for (std::thread& t : others) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zelk
