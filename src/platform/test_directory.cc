/*
 * Gives a test its own directory under the system's temporary path, with a FileSystem made on it,
 * and deletes the tree at the end. Put, Get and Has go through standard streams and paths instead
 * of that FileSystem.
 */
#include "platform/test_directory.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zelk {

std::map<std::string, std::string> FilesBelow(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Paths relative to root let trees in two different directories compare equal.
    files[entry.path().lexically_relative(root).string()] = bytes.str();
  }
  return files;
}

TestDirectory::TestDirectory(std::initializer_list<const char*> subdirectories) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "zelktest.XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  for (const char* sub : subdirectories) std::filesystem::create_directories(path_ / sub);
  fs_ = std::make_unique<FileSystem>(path_);
}

TestDirectory::~TestDirectory() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TestDirectory::Put(const std::string& name, const std::string& bytes) {
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

// A missing file reads as an empty string; Has tells the two apart.
std::string TestDirectory::Get(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TestDirectory::Has(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

}  // namespace zelk
