/*
 * Turns each operation into one or two POSIX calls and keeps no state between them. Nothing here
 * retries: Read and Write may move fewer bytes than asked or fail with EINTR, and the caller has
 * to deal with both.
 */
#include "platform/system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace zelk::system_files {
namespace fs = std::filesystem;

std::optional<FileStatus> RegularFile(const fs::path& path, bool& itself) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  // Taken before the link is followed, since stat below overwrites st. When lstat fails, the
  // caller's value is left as it was.
  itself = S_ISREG(st.st_mode);
  // For a link, the size, times and inode come from its target while the path stays the link's; a
  // dangling link gives nullopt.
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return std::nullopt;
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  FileStatus status;
  status.path = path;
  status.modified = {int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)};
  status.changed = {int64_t(st.st_ctim.tv_sec), int64_t(st.st_ctim.tv_nsec)};
  status.size = int64_t(st.st_size);
  status.device = uint64_t(st.st_dev);
  status.inode = uint64_t(st.st_ino);
  return status;
}

std::optional<int64_t> SoleLinkSize(const fs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
    return std::nullopt;
  return int64_t(st.st_size);
}

int Open(const fs::path& path, Access access) {
  switch (access) {
    case Access::kRead:
      return ::open(path.c_str(), O_RDONLY);
    case Access::kCreate:
      return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    case Access::kAppend:
      // With O_APPEND the kernel moves to the end of the file at each write, so another writer's
      // bytes are not overwritten.
      return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  return -1;
}

int64_t OpenFileSize(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : 0;
}

int64_t Read(int fd, char* buffer, size_t size) { return ::read(fd, buffer, size); }

int64_t Write(int fd, const char* bytes, size_t size) { return ::write(fd, bytes, size); }

bool Close(int fd) { return ::close(fd) == 0; }

bool Remove(const fs::path& path) { return ::unlink(path.c_str()) == 0; }

bool Rename(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Link(const fs::path& existing, const fs::path& link) {
  // Unlike Rename, this fails with EEXIST when the new name is taken.
  return ::link(existing.c_str(), link.c_str()) == 0;
}

bool SetModified(const fs::path& path, std::optional<FileTime> time) {
  // A null pointer sets both times to now, which write permission allows; explicit times need the
  // file's owner or privilege.
  if (!time) return ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0;
  struct timespec times[2];
  times[0].tv_sec = time->seconds;
  times[0].tv_nsec = time->nanoseconds;
  times[1] = times[0];
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::optional<std::string> StoredSpelling(const fs::path&, std::string_view) {
  return std::nullopt;
}

bool AllowsEntryName(std::string_view) { return true; }

// SIGKILL cannot be caught, so no destructor, atexit hook or flush of buffered output runs.
void KillProcess() {
  ::raise(SIGKILL);
  ::_exit(128 + SIGKILL);  // not reached
}

}  // namespace zelk::system_files
