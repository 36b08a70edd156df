/*
 * One mutex guards the row of jobs, the flags and the failure, and two condition variables pass
 * control between caller and thread. The caller queues jobs; the thread takes one at a time, runs
 * it with the mutex released and announces its end. A job's exception is parked in `failure_`
 * until a call on the caller's side rethrows it.
 */
#include "platform/background_jobs.h"

#include <utility>

namespace zelk {

BackgroundJobs::~BackgroundJobs() {
  if (!thread_.joinable()) return;
  {
    // The end is told under the lock, as every wake-up is: a stop request
    // told to a waiting thread from outside it was now and then missed
    // (seen under wine), leaving this join waiting for ever.
    std::unique_lock lock(mutex_);
    WakeAndWait(lock);
    ending_ = true;
    job_waiting_.notify_one();
  }
  thread_.join();
}

uint64_t BackgroundJobs::Add(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  ThrowFailure(lock);
  if (!thread_.joinable()) thread_ = std::jthread([this] { Work(); });
  if (jobs_.size() >= kMostWaiting) {
    job_waiting_.notify_one();
    room_or_done_.wait(lock, [&] { return jobs_.size() < kMostWaiting; });
    // A job that failed during the wait also cleared the row, which ends the wait, so the failure
    // is looked for again before the new job joins.
    ThrowFailure(lock);
  }
  jobs_.push_back(std::move(job));
  if (jobs_.size() >= kWakeAt) job_waiting_.notify_one();
  return ++given_;
}

void BackgroundJobs::Finish() {
  std::unique_lock lock(mutex_);
  WakeAndWait(lock);
  ThrowFailure(lock);
}

void BackgroundJobs::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  WakeAndWait(lock);
}

void BackgroundJobs::WakeAndWait(std::unique_lock<std::mutex>& lock) {
  job_waiting_.notify_one();
  // An empty row is not enough: the last job has left it while it still runs.
  room_or_done_.wait(lock, [&] { return jobs_.empty() && !working_; });
}

void BackgroundJobs::ThrowFailure(std::unique_lock<std::mutex>& lock) {
  if (!failure_) return;
  std::exception_ptr failure = std::exchange(failure_, nullptr);
  // The mutex is released first, so the caller handles the exception without holding it.
  lock.unlock();
  std::rethrow_exception(failure);
}

void BackgroundJobs::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    job_waiting_.wait(lock, [&] { return !jobs_.empty() || ending_; });
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
    lock.unlock();
    std::exception_ptr failure;
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    working_ = false;
    uint64_t finished = finished_.load(std::memory_order_relaxed) + 1;
    if (failure) {
      failure_ = failure;
      // Dropped jobs count as finished, keeping the count level with the numbers Add returned: if
      // job 1 throws while ten wait, 0 + 1 + 10 gives 11.
      finished += jobs_.size();
      jobs_.clear();
    }
    finished_.store(finished, std::memory_order_release);
    room_or_done_.notify_all();
  }
}

}  // namespace zelk
