#include "platform/unnamed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace zelk {

UnnamedFile::UnnamedFile(const std::filesystem::path& directory)
    : fd_(::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644)) {}

UnnamedFile::~UnnamedFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool UnnamedFile::LinkAs(const std::filesystem::path& path) const {
  // The descriptor itself (AT_EMPTY_PATH) links without a look through
  // /proc where the kernel lets the file's opener do so; elsewhere that
  // needs a privilege, and the /proc name, which does not, is taken.
  if (::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno == EEXIST) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool UnnamedFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

}  // namespace zelk
