// Windows makes no file without a name: every new file is written through
// its hidden temporary, as on a POSIX file system without unnamed files.
#include "platform/unnamed_file.h"

#include <cerrno>

namespace zelk {

UnnamedFile::UnnamedFile(const std::filesystem::path&) : fd_(-1) { errno = ENOTSUP; }

UnnamedFile::~UnnamedFile() = default;

bool UnnamedFile::LinkAs(const std::filesystem::path&) const {
  errno = ENOTSUP;
  return false;
}

bool UnnamedFile::Close() { return true; }

}  // namespace zelk
