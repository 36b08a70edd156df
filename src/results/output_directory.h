// The results directory is written whole: its files are made in a directory
// beside it and the new directory then takes its place, the old one moved
// aside and removed, so that a reader sees either every old page or every
// new one, never a mix.
#pragma once

#include <filesystem>
#include <string_view>

namespace zelk {

class StagedDirectory {
 public:
  // Makes the empty directory beside `target` (whose parent must exist).
  // Throws IoFailure when it cannot be made.
  explicit StagedDirectory(std::filesystem::path target);
  // Without Commit, what was made is removed again.
  ~StagedDirectory();
  StagedDirectory(const StagedDirectory&) = delete;
  StagedDirectory& operator=(const StagedDirectory&) = delete;

  // Where the new files go.
  const std::filesystem::path& path() const { return staging_; }

  // Writes one file of the new directory (`name` relative to it, its
  // subdirectory made first). Throws IoFailure when it fails.
  void Write(std::string_view name, std::string_view bytes) const;

  // Puts the new directory in the target's place: exchanged with the old
  // one in one step where the system can, else the old one renamed aside
  // first; the old one is then removed.
  void Commit();

 private:
  std::filesystem::path target_, staging_;
  bool committed_ = false;
};

}  // namespace zelk
