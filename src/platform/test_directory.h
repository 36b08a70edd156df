// A fresh temporary working directory for a test, removed afterwards.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace zelk {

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
