// Jobs done one after the other, in the order given, by a thread of their
// own, while the caller goes on. The thread starts with the first job. It is
// woken only when several jobs wait, or when the caller waits for them, so
// that a run of short jobs costs few wake-ups.
//
// A job that throws stops the row: the jobs given after it are dropped, and
// the failure comes out of the caller's next Add or Finish.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zelk {

class BackgroundJobs {
 public:
  BackgroundJobs() = default;
  ~BackgroundJobs();  // does every job given (a failure then goes unreported)
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  // Gives a job and returns its number (1 for the first); waits while
  // kMostWaiting jobs wait. Throws the failure of an earlier job instead,
  // that job's later ones dropped.
  uint64_t Add(std::function<void()> job);

  // Waits until every job given is done or dropped, then throws the failure
  // of one, if any (once).
  void Finish();

  // Waits until every job given is done or dropped, leaving a failure to
  // the next Add or Finish.
  void WaitUntilDone();

  // The number of the last job done or dropped: every job up to it is.
  uint64_t Finished() const { return finished_.load(std::memory_order_acquire); }

 private:
  static constexpr size_t kMostWaiting = 32;  // bounds the memory of what waits
  static constexpr size_t kWakeAt = 4;         // jobs waiting before the thread is woken

  void Work();
  void WakeAndWait(std::unique_lock<std::mutex>& lock);
  void ThrowFailure(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable job_waiting_;  // the thread waits for jobs, or for the end
  std::condition_variable room_or_done_;     // the caller waits for room, or for the end
  std::deque<std::function<void()>> jobs_;
  bool working_ = false;  // the thread is doing a job taken from `jobs_`
  bool ending_ = false;   // the thread ends once no job waits
  uint64_t given_ = 0;
  std::atomic<uint64_t> finished_{0};
  std::exception_ptr failure_;
  std::jthread thread_;
};

}  // namespace zelk
