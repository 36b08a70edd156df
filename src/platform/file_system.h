// The working directory as the program sees it.
//
// Names are the program's own relative names ("BWR\K1ABC.BWR", "logs/x.log");
// `\` and `/` both separate a directory from an entry. Every component is
// matched without regard to case (a-z/A-Z only). A new file takes the spelling
// it is created with; creating one that exists in another spelling replaces
// that entry, so two spellings never stand side by side.
//
// Directory searches return regular, non-hidden files sorted by their
// upper-cased names (plain byte order), ties by the stored name.
//
// Low-level operations are virtual so tests can inject failures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/directory_cache.h"

namespace zelk {

// A modification time at full resolution.
struct FileTime {
  int64_t seconds = 0;
  int64_t nanoseconds = 0;
  auto operator<=>(const FileTime&) const = default;
};

// What one look at a file tells: where it is stored, its stamps, size and
// identity.
struct FileStatus {
  std::filesystem::path path;  // absolute, in the stored spelling
  FileTime modified;
  FileTime changed;  // the status change time
  int64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
};

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path root);
  virtual ~FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // True when the name is a regular, non-hidden file. Patterns with * or ?
  // in the last component are true when anything matches.
  bool Exists(std::string_view name) const;

  // The absolute path of an existing regular file, if any.
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  // Entry names (as stored) in `dir` matching a wildcard pattern (* and ?,
  // case-insensitive), in directory order. A missing directory gives none.
  std::vector<std::string> List(std::string_view dir,
                                std::string_view pattern) const;

  // True when the directory exists (matched without regard to case).
  bool DirectoryExists(std::string_view name) const;

  // True when a file of this name could be created: its directory exists
  // and the entry name is safe.
  bool CanCreate(std::string_view name) const;

  std::optional<FileTime> ModificationTime(std::string_view name) const;

  // The status of an existing regular, non-hidden file (what Find and
  // ModificationTime tell, from a single look at the file).
  std::optional<FileStatus> Status(std::string_view name) const;

  // Whole-file reads; false when the file does not exist or cannot be read.
  bool ReadFile(std::string_view name, std::string& bytes) const;

  // Replaces the file's contents through a temporary file renamed over it,
  // so the old contents survive a failed or interrupted write. Throws
  // IoFailure when the write fails or the directory is missing.
  void WriteFile(std::string_view name, std::string_view bytes);

  // Appends to the file, creating it when missing. Throws IoFailure.
  void AppendFile(std::string_view name, std::string_view bytes);

  // Deletes the file if it exists; a failure to delete throws IoFailure.
  void DeleteIfExists(std::string_view name);

  // Renames, replacing any file of the new name. Throws IoFailure.
  void RenameReplacing(std::string_view old_name, std::string_view new_name);

  // Sets a file's modification time (tests and tools use it to order files).
  void SetModificationTime(std::string_view name, FileTime time);

  // A name derived from a call sign is refused when it could leave its
  // directory or act as a pattern.
  static bool IsSafeEntryName(std::string_view entry);

 protected:
  // Writes `bytes` to a new file at `path` (creating or truncating it) or
  // appends to it; false on failure. Tests override it to inject faults.
  virtual bool RawWrite(const std::filesystem::path& path,
                        std::string_view bytes, bool append);

 private:
  struct Resolved {
    std::filesystem::path directory;  // existing directory, absolute
    std::string entry;                // last component as given
  };
  // The private helpers below read no change notices: each public call
  // reads them once, first, so that every cached answer it uses is fresh.

  // Resolves every directory component case-insensitively; nullopt when a
  // directory is missing or the entry name is unsafe.
  std::optional<Resolved> ResolveParent(std::string_view name) const;
  // The stored spelling of the regular file `entry` inside `directory` and
  // its status, if any.
  std::optional<FileStatus> MatchFile(const std::filesystem::path& directory,
                                      std::string_view entry) const;
  std::optional<FileStatus> LookUp(std::string_view name) const;
  std::vector<std::string> ListResolved(std::string_view dir,
                                        std::string_view pattern) const;
  std::filesystem::path TargetFor(const Resolved& r);

  std::filesystem::path root_;
  mutable DirectoryCache directories_;
};

// Case-insensitive comparison of a-z/A-Z, as every name match uses.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Wildcard match (* and ?) without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace zelk
