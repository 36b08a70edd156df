// The working directory as the program sees it.
//
// Names are the program's own relative names ("BWR\K1ABC.BWR", "logs/x.log");
// `\` and `/` both separate a directory from an entry. Every component is
// matched without regard to case (a-z/A-Z only). A new file takes the spelling
// it is created with; creating one that exists in another spelling replaces
// that entry, so two spellings never stand side by side.
//
// Directory searches return regular, non-hidden files sorted by their
// upper-cased names (plain byte order), ties by the stored name. Only List
// takes a pattern: every other operation names one file, and a name whose
// entry holds `*` or `?` names none.
//
// A file is written whole before it takes its name, so every file is at
// every moment either old or new and whole. A file new in every spelling is
// written without a name (an unnamed file of its directory) and linked into
// place; a file that exists, or one on a file system without unnamed files,
// is replaced through a hidden temporary ".NAME.new" renamed over it; a
// copy made as a second link takes a free name directly. A temporary left
// by a stop is removed when the next save of its file begins. A file that
// already holds the very bytes written (in the spelling given, with no
// other link) is not written again: it only gets the time a new one would
// have.
//
// Low-level operations are virtual so tests can inject failures.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/background_jobs.h"
#include "platform/directory_cache.h"
#include "platform/late_release.h"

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

// How a command writes its files: each at once, or behind
// (FileSystem::WriteBehind) while the command goes on.
enum class FileWrites { kNow, kBehind };

class FileSystem {
 public:
  explicit FileSystem(std::filesystem::path root);
  virtual ~FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // Files replaced or deleted are let go of by a thread of their own from
  // now on (see LateRelease), not by the thread that replaced them.
  void ReleaseInBackground() { releases_.CloseInBackground(); }

  // True when the name is a regular, non-hidden file.
  bool Exists(std::string_view name) const;

  // The absolute path of an existing regular file, if any.
  std::optional<std::filesystem::path> Find(std::string_view name) const;

  // The name with its entry spelled as the existing file is stored (the
  // name itself when there is none), so that a file written again in place
  // keeps its spelling.
  std::string StoredName(std::string_view name) const;

  // Entry names (as stored) in `dir` matching a wildcard pattern (* and ?,
  // case-insensitive), in directory order. A missing directory gives none.
  // A name that no other operation can name (one holding `*`, `?` or `\`)
  // is not listed: for the program such a file does not exist.
  std::vector<std::string> List(std::string_view dir,
                                std::string_view pattern) const;

  // True when the directory exists (matched without regard to case).
  bool DirectoryExists(std::string_view name) const;

  // A number that is the same at two calls only when nothing in the
  // directory changed in between (see DirectoryCache::ChangeStamp), so that
  // what was found out about its files still holds. A missing directory
  // gives a new number each time.
  uint64_t ChangeStamp(std::string_view directory) const;

  // True when a file of this name could be created: its directory exists
  // and the entry name is safe.
  bool CanCreate(std::string_view name) const;

  std::optional<FileTime> ModificationTime(std::string_view name) const;

  // The status of an existing regular, non-hidden file (what Find and
  // ModificationTime tell, from a single look at the file).
  std::optional<FileStatus> Status(std::string_view name) const;

  // Whole-file reads; false when the file does not exist or cannot be read
  // (LastSystemError then says why).
  bool ReadFile(std::string_view name, std::string& bytes) const;
  // The same for the file a Status found, read at the path it found without
  // a look at change notices or listings: what another thread may do while
  // the program's thread goes on.
  bool ReadFileAt(const FileStatus& status, std::string& bytes) const {
    return RawRead(status.path, bytes);
  }

  // Replaces the file's contents (or creates it) whole, as told above, so
  // the old contents survive a failed or interrupted write. Throws
  // IoFailure when the write fails or the directory is missing.
  void WriteFile(std::string_view name, std::string_view bytes);

  // WriteFile made by a thread of the file system's own while the caller
  // goes on: the name is resolved and checked now (IoFailure "cannot create
  // file" at once), the writing is done after every write given before.
  // Until it is done, every look at a file of its directory waits for it
  // (not CanCreate or DirectoryExists, which no write changes), and a later
  // write of the same name waits for it. A failed write drops every write
  // given after it; its IoFailure comes out of the next WriteBehind or
  // FinishWrites. Writes left when the file system goes are finished then,
  // without the overrides of a derived file system, which must finish them
  // itself.
  void WriteBehind(std::string_view name, std::string bytes);
  // The same with the bytes that `make_bytes` gives, made on that thread.
  void WriteBehind(std::string_view name, std::function<std::string()> make_bytes);

  // Waits until every WriteBehind is done; throws the IoFailure of a failed
  // one.
  void FinishWrites() { writer_.Finish(); }

  // Appends to the file, creating it when missing. Throws IoFailure.
  void AppendFile(std::string_view name, std::string_view bytes);

  // Deletes the file if it exists; a failure to delete throws IoFailure.
  void DeleteIfExists(std::string_view name);

  // Renames, replacing any file of the new name. Throws IoFailure.
  void RenameReplacing(std::string_view old_name, std::string_view new_name);

  // Makes `new_name` a copy of `old_name` (bytes and time stamp), replacing
  // any file of that name in one step: a second link to the file where the
  // file system has links, a written copy elsewhere. Throws IoFailure.
  void CopyReplacing(std::string_view old_name, std::string_view new_name);

  // After `changes` more changes to the disk (a file written, renamed,
  // linked, deleted or appended to) the process kills itself with SIGKILL:
  // the interrupted-save test stops the program at chosen moments with it.
  void KillAfterChanges(int64_t changes) { changes_before_kill_ = changes; }

  // Sets a file's modification time (tests and tools use it to order files).
  void SetModificationTime(std::string_view name, FileTime time);

  // A name derived from a call sign is refused when it could leave its
  // directory or act as a pattern.
  static bool IsSafeEntryName(std::string_view entry);

 protected:
  // Writes all of `bytes` to the open file `fd`, which is the file at
  // `path` or becomes it once whole; false on failure, with errno set.
  // Every write of WriteFile and AppendFile goes through it, so tests
  // override it to inject faults.
  virtual bool RawWrite(int fd, const std::filesystem::path& path,
                        std::string_view bytes);
  // Reads the whole file at `path`; false on failure.
  virtual bool RawRead(const std::filesystem::path& path, std::string& bytes) const;
  // Called after every change to the disk; tests override it to stop the
  // program between two changes.
  virtual void AfterChange();

 private:
  struct Resolved {
    std::filesystem::path directory;  // existing directory, absolute
    std::string entry;                // last component as given
  };
  // Where a whole-file write goes, found out before its first byte.
  struct WritePlan {
    Resolved place;
    std::filesystem::path temp;  // the hidden temporary, any stale one removed
    bool name_free = false;      // no entry of the name in any spelling
    std::optional<std::filesystem::path> replaced;  // the file replaced, as stored
  };
  // The private helpers below read no change notices: each public call
  // reads them once, first, so that every cached answer it uses is fresh.

  // Resolves every directory component case-insensitively; nullopt when a
  // directory is missing or the entry name is unsafe.
  std::optional<Resolved> ResolveParent(std::string_view name) const;
  // The status of the entry `name` of `directory` when it is a regular file
  // (a link followed); a regular file itself is noted in its listing.
  std::optional<FileStatus> LookAt(const std::filesystem::path& directory,
                                   const std::string& name) const;
  // The same without a look at the disk where the listing knows the answer.
  bool IsRegularEntry(const std::filesystem::path& directory, const std::string& name) const;
  // The stored spelling of the regular file `entry` inside `directory` and
  // its status, if any.
  std::optional<FileStatus> MatchFile(const std::filesystem::path& directory,
                                      std::string_view entry) const;
  // Only its path: a file the listing knows regular needs no look.
  std::optional<std::filesystem::path> MatchPath(const std::filesystem::path& directory,
                                                 std::string_view entry) const;
  std::optional<FileStatus> LookUp(std::string_view name) const;
  std::optional<std::filesystem::path> LookUpPath(std::string_view name) const;
  std::vector<std::string> ListResolved(std::string_view dir,
                                        std::string_view pattern) const;
  // Renames `from` over the file `r` names, in any spelling, leaving it in
  // the spelling of `r`; false with errno set when a rename fails.
  bool RenameOver(const std::filesystem::path& from, const Resolved& r,
                  const std::optional<std::filesystem::path>& match);
  // The hidden temporary of a file being replaced, any stale one removed.
  std::filesystem::path FreshTemporary(const Resolved& r);
  // The existing file `old_name` and the place of `new_name`; throws
  // IoFailure (`what` when the first is missing).
  std::pair<FileStatus, Resolved> SourceAndTarget(std::string_view old_name,
                                                  std::string_view new_name,
                                                  const char* what);
  // RawWrite, then closes `fd`; false with errno set when either fails.
  bool WriteAndClose(int fd, const std::filesystem::path& path, std::string_view bytes);
  // Writes a file new in every spelling as an unnamed file and links it into
  // place, through the temporary when the name has been taken meanwhile.
  // False when the file system makes no unnamed file or cannot link it:
  // nothing is then to be seen of it. Throws IoFailure naming `name`.
  bool WriteNewFile(const WritePlan& plan, std::string_view name, std::string_view bytes);
  // Moves a written temporary over the file, `match` its stored spelling if
  // any; throws IoFailure naming `name`.
  void MoveIntoPlace(const std::filesystem::path& temp, const Resolved& r,
                     const std::optional<std::filesystem::path>& match, std::string_view name);

  // Throws IoFailure "cannot create file" for a name no file can take.
  WritePlan PlanWrite(std::string_view name);
  // The write itself: calls to the system only, no look at the listings,
  // so that the writer thread can make it. Throws IoFailure naming `name`.
  void CarryOut(const WritePlan& plan, std::string_view name, std::string_view bytes);
  // When the file at `path` (its only link) holds exactly `bytes`, sets its
  // time to now and is true; false, with the file as it was, otherwise.
  bool TouchIfHolding(const std::filesystem::path& path, std::string_view bytes);

  // Waits for the writes behind into `directory`, if any are still to be
  // done (of the entry `entry` only, when given), and then reads the change
  // notices they made.
  void AwaitWritesBehind(const std::filesystem::path& directory,
                         std::string_view entry = {}) const;

  std::filesystem::path root_;
  mutable DirectoryCache directories_;
  LateRelease releases_;
  std::atomic<int64_t> changes_before_kill_ = 0;  // 0: never
  // The writes behind not known to be done: the job of each, in order.
  struct WriteBehindJob {
    uint64_t job;
    std::filesystem::path directory;
    std::string entry;
  };
  mutable std::deque<WriteBehindJob> behind_;
  // Declared last, so that it finishes its writes while the rest stands.
  mutable BackgroundJobs writer_;
};

// The name of the file of a call sign in `directory` ("" for the working
// directory): directory + "\" + call + extension. A call that could leave
// the directory, act as a pattern or name a hidden file (holding `/`, `\`,
// `*`, `?` or a NUL, empty, or beginning with ".") gives a name whose entry
// holds `?`, which names no file: nothing is found, read, deleted or created
// under it.
std::string CallFileName(std::string_view directory, std::string_view call,
                         std::string_view extension);

// False for a call whose CallFileName names no file.
bool CallNamesAFile(std::string_view call);

// The system's words for the last failure (errno), for IoFailure reasons.
std::string LastSystemError();

// Case-insensitive comparison of a-z/A-Z, as every name match uses.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// Wildcard match (* and ?) without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace zelk
