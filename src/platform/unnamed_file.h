// A regular file made in a directory without a name there (O_TMPFILE): no
// listing shows it until it is linked under one, so a new file written into
// it first appears whole. It is closed when it goes, and vanishes with the
// close when it was never linked.
#pragma once

#include <filesystem>

namespace zelk {

class UnnamedFile {
 public:
  // Opens one for writing in `directory`; Open() is false (errno set) where
  // the file system makes none.
  explicit UnnamedFile(const std::filesystem::path& directory);
  ~UnnamedFile();
  UnnamedFile(const UnnamedFile&) = delete;
  UnnamedFile& operator=(const UnnamedFile&) = delete;

  bool Open() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  // Gives the file the name `path`, which must be free: false with errno set
  // (EEXIST when the name is taken, or the error of a system without the
  // /proc link to open files).
  bool LinkAs(const std::filesystem::path& path) const;

  // Closes the file; false with errno set when the close reports a failure.
  bool Close();

 private:
  int fd_;
};

}  // namespace zelk
