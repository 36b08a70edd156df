// A fresh temporary working directory for a test, removed afterwards.
#pragma once

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace zelk {

// Fails every write after the first `allowed` bytes, as a full disk would.
class FailingFileSystem : public FileSystem {
 public:
  using FileSystem::FileSystem;
  size_t allowed = 3;

 protected:
  bool RawWrite(int fd, const std::filesystem::path& path,
                std::string_view bytes) override {
    if (FileSystem::RawWrite(fd, path, bytes.substr(0, allowed)) && bytes.size() <= allowed)
      return true;
    errno = ENOSPC;
    return false;
  }
};

// Thrown where a StoppingFileSystem stops the program.
struct StoppedHere {};

// Stops the program after its first `changes` changes to the disk, as a
// kill at that moment would: nothing after that change is done.
class StoppingFileSystem : public FileSystem {
 public:
  StoppingFileSystem(std::filesystem::path root, int changes)
      : FileSystem(std::move(root)), changes_(changes) {}

 protected:
  void AfterChange() override {
    if (--changes_ == 0) throw StoppedHere{};
  }

 private:
  int changes_;
};

// Every regular file below `root`, by its path there (with "/" on every
// system), with its bytes: what the tests that compare two runs whole
// compare.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& root);

class TestDirectory {
 public:
  // Creates the directory and the given subdirectories.
  explicit TestDirectory(std::initializer_list<const char*> subdirectories = {});
  ~TestDirectory();
  TestDirectory(const TestDirectory&) = delete;
  TestDirectory& operator=(const TestDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  FileSystem& fs() { return *fs_; }

  // Writes and reads files by their exact relative spelling.
  void Put(const std::string& name, const std::string& bytes);
  std::string Get(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  std::filesystem::path path_;
  std::unique_ptr<FileSystem> fs_;
};

}  // namespace zelk
