// A fresh temporary working directory for a test, removed afterwards.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace zelk {

// Fails every write after the first `allowed` bytes, as a full disk or a stop
// in the middle of a write would.
class FailingFileSystem : public FileSystem {
 public:
  using FileSystem::FileSystem;
  size_t allowed = 3;

 protected:
  bool RawWrite(const std::filesystem::path& path, std::string_view bytes,
                bool append) override {
    return FileSystem::RawWrite(path, bytes.substr(0, allowed), append) &&
           bytes.size() <= allowed;
  }
};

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
