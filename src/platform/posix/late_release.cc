/*
 * Closes descriptors on a thread of its own once CloseInBackground has started it: Release queues
 * them under mutex_ and CloseWaiting takes them off, oldest first.
 */
#include "platform/late_release.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace zelk {

LateRelease::~LateRelease() {
  if (closer_.joinable()) {
    closer_.request_stop();
    closer_.join();
  }
  for (int fd : fds_) ::close(fd);
}

void LateRelease::CloseInBackground() {
  if (closer_.joinable()) return;
  rlimit files{};
  const size_t limit = ::getrlimit(RLIMIT_NOFILE, &files) == 0 ? size_t(files.rlim_cur) : 0;
  // A limit of 1024 lets 256 wait; an unreadable limit gives 0, so Release closes each descriptor
  // itself.
  most_waiting_ = std::min<size_t>(512, limit / 4);
  closer_ = std::jthread([this](std::stop_token stop) { CloseWaiting(stop); });
}

int LateRelease::Hold(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

void LateRelease::Release(int fd) {
  if (fd < 0) return;
  {
    std::lock_guard lock(mutex_);
    if (fds_.size() < most_waiting_) {
      fds_.push_back(fd);
      waiting_.notify_one();
      return;
    }
  }
  ::close(fd);
}

void LateRelease::CloseWaiting(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop request this still returns true while descriptors are queued, so the thread
  // empties the queue before it ends.
  while (waiting_.wait(lock, stop, [&] { return !fds_.empty(); })) {
    const int fd = fds_.front();
    fds_.pop_front();
    // Unlocked, so that a slow close does not hold up Release.
    lock.unlock();
    ::close(fd);
    lock.lock();
  }
}

}  // namespace zelk
