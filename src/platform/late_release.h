// Replaced and deleted files let go of off the caller's thread. When the
// last link of a file goes, the kernel frees its blocks, and a file system
// mounted with online discard waits for the device then: a wait in every
// report that replaces an older one. A descriptor held on the old file
// across the rename or unlink moves that work to whichever thread closes
// it; what anyone sees of the directory is the same.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace zelk {

class LateRelease {
 public:
  LateRelease() = default;
  ~LateRelease();  // closes whatever is still held
  LateRelease(const LateRelease&) = delete;
  LateRelease& operator=(const LateRelease&) = delete;

  // From now on descriptors released are closed by a thread of their own
  // (until then, and without it, each is closed at once).
  void CloseInBackground();

  // A descriptor holding the file `path` names (a link not followed), -1
  // when there is none.
  static int Hold(const std::filesystem::path& path);
  // Lets go of a descriptor from Hold (-1 is nothing).
  void Release(int fd);

 private:
  void CloseWaiting(std::stop_token stop);

  // At most this many wait for the thread (a share of the descriptors the
  // program may open, as each device wait takes a while); beyond, the
  // caller closes.
  size_t most_waiting_ = 0;

  std::mutex mutex_;
  std::condition_variable_any waiting_;
  std::deque<int> fds_;
  std::jthread closer_;
};

}  // namespace zelk
