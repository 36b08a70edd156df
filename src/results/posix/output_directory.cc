/*
 * Builds the new directory under a hidden name beside the target and swaps it in with renames. The
 * constructor makes the staging directory, Write fills it and Commit moves it into place.
 * `committed_` tells the destructor whether the staging directory is still its own to remove.
 */
#include "results/output_directory.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/exit.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// A hidden name beside the target, told apart by the process.
fs::path Beside(const fs::path& target, std::string_view what) {
  // For a target "results" and process 1234 this gives ".results.new.1234". It shares the target's
  // parent because a rename cannot cross file systems.
  return target.parent_path() /
         ("." + target.filename().string() + "." + std::string(what) + "." +
          std::to_string(getpid()));
}

[[noreturn]] void Fail(const fs::path& path, std::string_view what, int error) {
  throw IoFailure{path.string(), std::string(what), std::strerror(error)};
}

}  // namespace

// Made absolute at once, so that a later change of the working directory does not move the target.
StagedDirectory::StagedDirectory(fs::path target) : target_(fs::absolute(target).lexically_normal()) {
  if (target_.filename().empty()) target_ = target_.parent_path();  // "results/"
  staging_ = Beside(target_, "new");
  std::error_code error;
  // Clears what an earlier process with the same number may have left under this name.
  fs::remove_all(staging_, error);
  if (!fs::create_directory(staging_, error)) Fail(staging_, "cannot create directory", error.value());
}

StagedDirectory::~StagedDirectory() {
  if (committed_) return;
  std::error_code error;
  fs::remove_all(staging_, error);
}

void StagedDirectory::Write(std::string_view name, std::string_view bytes) const {
  const fs::path path = staging_ / fs::path(name);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) Fail(path.parent_path(), "cannot create directory", error.value());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // Closed before the check, since buffered bytes may fail to reach the file only now.
  out.close();
  if (!out) Fail(path, "cannot write file", errno ? errno : EIO);
}

void StagedDirectory::Commit() {
  std::error_code error;
  // Looks at the link itself, so a symbolic link counts as present even when it points nowhere.
  const bool old_there = fs::exists(fs::symlink_status(target_, error));
  const fs::path old = Beside(target_, "old");
  if (old_there) {
    fs::remove_all(old, error);
    // One step: no moment at which the target is missing.
    if (renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
      // Set right after the exchange: the new pages are in place, and what follows is only the
      // clearing away of the old ones, whose errors do not throw.
      committed_ = true;
      fs::rename(staging_, old, error);  // the staging name now holds the old pages
      fs::remove_all(error ? staging_ : old, error);
      return;
    }
    // Reached when the exchange fails, for instance on a file system without it. The target is
    // missing between this rename and the next.
    if (std::rename(target_.c_str(), old.c_str()) != 0) Fail(target_, "cannot move aside", errno);
  }
  if (std::rename(staging_.c_str(), target_.c_str()) != 0) Fail(target_, "cannot rename into place", errno);
  committed_ = true;
  if (old_there) fs::remove_all(old, error);
}

}  // namespace zelk
