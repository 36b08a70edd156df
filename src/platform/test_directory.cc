/*
 * Gives a test a new directory under the system's temporary one and a FileSystem rooted in it, and
 * deletes the whole tree with the object. Put, Get and Has go to the disk directly, not through
 * that FileSystem, so a test can check its work independently.
 */
#include "platform/test_directory.h"

#include <fstream>
#include <random>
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
    // Keys use forward slashes, as in bwr/K1ABC.BWR; directories get no entry.
    files[entry.path().lexically_relative(root).generic_string()] = bytes.str();
  }
  return files;
}

TestDirectory::TestDirectory(std::initializer_list<const char*> subdirectories) {
  // A new directory of a random name (as mkdtemp makes, which not every
  // system has): one that exists already is never taken.
  std::random_device random;
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int tries = 0; path_.empty(); ++tries) {
    if (tries == 100) throw std::runtime_error("cannot make a test directory");
    std::string name = "zelktest.";
    for (int i = 0; i < 10; ++i) name += letters[random() % letters.size()];
    const auto path = std::filesystem::temp_directory_path() / name;
    std::error_code error;
    // An existing directory makes this return false, so path_ stays empty and another name is
    // drawn; 100 failures throw.
    if (std::filesystem::create_directory(path, error)) path_ = path;
  }
  for (const char* sub : subdirectories) std::filesystem::create_directories(path_ / sub);
  fs_ = std::make_unique<FileSystem>(path_);
}

TestDirectory::~TestDirectory() {
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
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
