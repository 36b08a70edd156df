/*
 * Maps the program's own file names onto files below one root directory without regard to case,
 * and reads, lists, writes, renames, copies and deletes them. A public call that looks at the
 * listings first refreshes the shared DirectoryCache, then resolves the directories, waits for
 * queued writes that could change its answer, and only then matches the last component. A write
 * has two halves: PlanWrite settles everything that needs the listings on the caller's thread, and
 * CarryOut makes only system calls, so it can run at once or on the writer thread. Reasons for
 * failure travel in errno, which cleanup steps keep intact until an IoFailure takes them.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/exit.h"
#include "platform/name_case.h"
#include "platform/system_files.h"
#include "platform/unnamed_file.h"

namespace zelk {
namespace fs = std::filesystem;
namespace sys = system_files;

namespace {

bool HasWildcard(std::string_view s) {
  return s.find_first_of("*?") != std::string_view::npos;
}

// Splits a program name into its components at `\` and `/`.
std::vector<std::string> Components(std::string_view name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      // Empty parts are dropped, so leading and doubled separators count for nothing: "\a//b"
      // gives "a" and "b", and no name can start from the system's root.
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // The last part is kept even when empty, so the result always has a back(). "logs/" gives "logs"
  // and "", and the empty entry is refused later by IsSafeEntryName.
  parts.push_back(part);
  return parts;
}

// The first answer `look` gives for a spelling of `entry` in `directory`:
// where the system finds any spelling, the one stored; else the spelling asked
// for first (by far the most common), then the stored ones. A listing kept right by notices names every spelling there is: a
// name it lacks needs no look at the disk.
template <typename Look>
auto FirstSpelling(DirectoryCache& directories, const fs::path& directory,
                   std::string_view entry, Look look) -> decltype(look(std::string())) {
  // No value means that the listing cannot be relied on and the disk must be asked; an empty list
  // means that the name is known to be absent.
  std::optional<std::vector<std::string>> known = directories.WatchedSpellings(directory, entry);
  if (known && known->empty()) return std::nullopt;
  // Three answers: no value when the system cannot tell, so the search goes on below; an empty
  // string when there is no such entry; otherwise the one spelling worth a look.
  if (std::optional<std::string> stored = sys::StoredSpelling(directory, entry)) {
    if (stored->empty()) return std::nullopt;
    return look(*stored);
  }
  // `look` also gives nothing for an entry that exists but is not a regular file, so the other
  // spellings are still tried after a miss.
  if (auto found = look(std::string(entry))) return found;
  for (const std::string& name : known ? *known : directories.Spellings(directory, entry))
    if (auto found = look(name)) return found;
  return std::nullopt;
}

// Reads errno at the moment of the call, so it must come before any cleanup that could change
// errno.
std::string ErrorText() { return std::strerror(errno); }
std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace

// The safety test comes first because it refuses an empty call, for which front() would be
// undefined.
bool CallNamesAFile(std::string_view call) {
  // A call beginning with "." would name a hidden file, which no listing or
  // lookup of the program sees.
  return FileSystem::IsSafeEntryName(call) && call.front() != '.';
}

std::string CallFileName(std::string_view directory, std::string_view call,
                         std::string_view extension) {
  std::string entry(call);
  if (!CallNamesAFile(call)) {
    // Separators and NUL become `?`, so the call cannot add a directory level: "A/B" with ".LOG"
    // gives the entry "A?B.LOG". A `*` or `?` already there stays.
    for (char& c : entry)
      if (c == '/' || c == '\\' || c == '\0') c = '?';
    // A call refused for another reason, such as being empty or starting with a dot, has no
    // wildcard yet and gets one in front: ".X" becomes "?.X". The lookups and writes then refuse
    // it through HasWildcard.
    if (entry.find_first_of("*?") == std::string::npos) entry = "?" + entry;
  }
  entry.append(extension);
  return directory.empty() ? entry : std::string(directory) + "\\" + entry;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // Case mapping works byte by byte, so names of different length cannot match, and the loop may
  // index both by `i`.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpperNameChar(a[i]) != UpperNameChar(b[i])) return false;
  return true;
}

// The whole name must match, not a part of it. With "AXBC" and "A*C", `A` matches, the star first
// takes nothing, then grows over `X` and `B` as `C` fails to match, and the last `C` ends both.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative glob with backtracking to the last star.
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || UpperNameChar(pattern[p]) == UpperNameChar(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star starts out matching nothing; `mark` is where the text after it begins in the
      // name.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and the pattern restarts just behind
      // it. `mark` only grows, so the loop ends.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Only stars can match an empty rest. "AB" against "AB?" leaves the `?` over and fails.
  return p == pattern.size();
}

bool FileSystem::IsSafeEntryName(std::string_view entry) {
  if (entry.empty() || entry == "." || entry == "..") return false;
  // The length 5 is given because the set itself ends in a NUL, which a view made from the bare
  // literal would leave out.
  return entry.find_first_of(std::string_view("/\\?*\0", 5)) == std::string_view::npos &&
         sys::AllowsEntryName(entry);
}

// Made absolute once, so a later change of the process's working directory does not move the root.
FileSystem::FileSystem(fs::path root) : root_(fs::absolute(std::move(root))) {}

std::optional<FileStatus> FileSystem::LookAt(const fs::path& directory,
                                             const std::string& name) const {
  bool itself = false;
  auto status = sys::RegularFile(directory / name, itself);
  // Only an entry that is itself a regular file is noted. What a link leads to can change without
  // any change in this directory, so a link is looked at afresh.
  if (status && itself) directories_.NoteRegular(directory, name);
  return status;
}

bool FileSystem::IsRegularEntry(const fs::path& directory, const std::string& name) const {
  // The listing is asked first to save a disk access; a successful LookAt notes a regular file, so
  // the next call can be answered from the listing.
  return directories_.KnownRegular(directory, name) || LookAt(directory, name).has_value();
}

std::optional<FileStatus> FileSystem::MatchFile(const fs::path& directory,
                                                std::string_view entry) const {
  // A status needs current stamps and size, so this looks at the disk even for a file already
  // known to be regular, unlike MatchPath.
  return FirstSpelling(directories_, directory, entry,
                       [&](const std::string& name) { return LookAt(directory, name); });
}

std::optional<fs::path> FileSystem::MatchPath(const fs::path& directory,
                                              std::string_view entry) const {
  return FirstSpelling(directories_, directory, entry,
                       [&](const std::string& name) -> std::optional<fs::path> {
                         if (!IsRegularEntry(directory, name)) return std::nullopt;
                         return directory / name;
                       });
}

std::optional<FileSystem::Resolved> FileSystem::ResolveParent(
    std::string_view name) const {
  std::vector<std::string> parts = Components(name);
  fs::path dir = root_;
  // Everything but the last component must be an existing directory. With a stored directory
  // "LOGS", "logs\x.log" gives root/LOGS and the entry "x.log", whether or not that file exists.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i] == ".") continue;
    if (parts[i] == "..") return std::nullopt;  // never leaves the root
    auto match = directories_.Subdirectory(dir, parts[i]);
    if (!match) return std::nullopt;
    // The stored spelling is appended, not the one given, so different spellings of a directory
    // lead to the same path text, which AwaitWritesBehind compares.
    dir /= *match;
  }
  const std::string& entry = parts.back();
  // An entry with a wildcard is let through, and callers that need a single file must refuse it
  // themselves. Any entry returned is non-empty, so they may call front() on it.
  if (!HasWildcard(entry) && !IsSafeEntryName(entry)) return std::nullopt;
  return Resolved{dir, entry};
}

std::optional<FileStatus> FileSystem::LookUp(std::string_view name) const {
  auto r = ResolveParent(name);
  // Refusing a leading dot also keeps the temporaries of FreshTemporary out of sight of the
  // program.
  if (!r || HasWildcard(r->entry) || r->entry.front() == '.') return std::nullopt;
  // Must come before the match: a queued write may create or replace this very file, and waiting
  // also refreshes the listings.
  AwaitWritesBehind(r->directory);
  return MatchFile(r->directory, r->entry);
}

std::optional<fs::path> FileSystem::LookUpPath(std::string_view name) const {
  auto r = ResolveParent(name);
  if (!r || HasWildcard(r->entry) || r->entry.front() == '.') return std::nullopt;
  AwaitWritesBehind(r->directory);
  return MatchPath(r->directory, r->entry);
}

std::optional<FileStatus> FileSystem::Status(std::string_view name) const {
  directories_.Refresh();
  return LookUp(name);
}

std::optional<fs::path> FileSystem::Find(std::string_view name) const {
  directories_.Refresh();
  return LookUpPath(name);
}

std::string FileSystem::StoredName(std::string_view name) const {
  auto path = Find(name);
  if (!path) return std::string(name);
  // Only the entry is respelled and the directory part stays as given: "logs/x.LOG" for a stored
  // "X.log" gives "logs/X.log".
  const size_t slash = name.find_last_of("\\/");
  const std::string_view directory =
      slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
  return std::string(directory) + path->filename().string();
}

bool FileSystem::Exists(std::string_view name) const {
  return Find(name).has_value();
}

std::vector<std::string> FileSystem::List(std::string_view dir,
                                          std::string_view pattern) const {
  directories_.Refresh();
  return ListResolved(dir, pattern);
}

std::vector<std::string> FileSystem::ListResolved(std::string_view dir,
                                                  std::string_view pattern) const {
  fs::path directory = root_;
  if (!dir.empty()) {
    // The added "x" is a dummy entry that makes ResolveParent treat all of `dir` as directories;
    // no file of that name is looked for.
    auto r = ResolveParent(std::string(dir) + "/x");
    if (!r) return {};
    directory = r->directory;
  }
  AwaitWritesBehind(directory);
  std::vector<std::string> found;
  // The tests on the name alone come first, because IsRegularEntry may have to go to the disk.
  for (const std::string& name : directories_.Names(directory))
    if (name[0] != '.' && IsSafeEntryName(name) && MatchesPattern(name, pattern) &&
        IsRegularEntry(directory, name))
      found.push_back(name);
  // The tie by stored name makes the order fixed even where two spellings stand side by side:
  // "A.LOG" comes before "a.log".
  std::sort(found.begin(), found.end(),
            [](const std::string& a, const std::string& b) {
              std::string ua = UpperName(a), ub = UpperName(b);
              return ua != ub ? ua < ub : a < b;
            });
  return found;
}

bool FileSystem::DirectoryExists(std::string_view name) const {
  directories_.Refresh();
  // An empty name becomes "/x", whose leading separator is dropped, so it stands for the root.
  return ResolveParent(std::string(name) + "/x").has_value();
}

uint64_t FileSystem::ChangeStamp(std::string_view directory) const {
  directories_.Refresh();
  auto r = ResolveParent(std::string(directory) + "/x");
  // A write still queued would change the directory after the stamp was taken, so it is finished
  // first.
  if (r) AwaitWritesBehind(r->directory);
  // An empty path is no directory: a new number.
  return directories_.ChangeStamp(r ? r->directory : fs::path());
}

bool FileSystem::CanCreate(std::string_view name) const {
  directories_.Refresh();
  auto r = ResolveParent(name);
  // Says nothing about whether the file exists already, so no queued write needs to be waited for.
  return r && !HasWildcard(r->entry);
}

std::optional<FileTime> FileSystem::ModificationTime(
    std::string_view name) const {
  auto status = Status(name);
  if (!status) return std::nullopt;
  return status->modified;
}

bool FileSystem::ReadFile(std::string_view name, std::string& bytes) const {
  bytes.clear();
  auto path = Find(name);
  if (!path) {
    // A lookup that finds nothing leaves no dependable errno, so the reason for LastSystemError is
    // set here.
    errno = ENOENT;
    return false;
  }
  return RawRead(*path, bytes);
}

bool FileSystem::RawRead(const fs::path& path, std::string& bytes) const {
  bytes.clear();
  int fd = sys::Open(path, sys::Access::kRead);
  if (fd < 0) return false;
  // The size only saves reallocations; the loop below reads to the end of the file, whatever
  // length it has by then.
  bytes.reserve(size_t(sys::OpenFileSize(fd)));
  char buffer[1 << 16];
  int64_t got;
  while ((got = sys::Read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, size_t(got));
  // Closing may change errno, so the outcome of the reading is put back afterwards.
  const int error = errno;
  sys::Close(fd);
  errno = error;
  // Zero is the end of the file and a negative count an error, after which `bytes` may hold the
  // part read so far.
  return got == 0;
}

std::string LastSystemError() { return ErrorText(); }

void FileSystem::AfterChange() {
  // A count of 3 lets two changes pass and kills the process right after the third, before any
  // further step. At 0 the count stays where it is.
  if (changes_before_kill_.load() > 0 && --changes_before_kill_ == 0) sys::KillProcess();
}

bool FileSystem::RawWrite(int fd, const fs::path&, std::string_view bytes) {
  // One call may take only part of the data: if 4 of 10 bytes are written, the next round offers
  // the remaining 6. Empty input succeeds without a call.
  while (!bytes.empty()) {
    int64_t put = sys::Write(fd, bytes.data(), bytes.size());
    if (put <= 0) {
      // A write that takes nothing sets no errno; treating it as a full disk gives a reason and
      // keeps the loop from running forever.
      if (put == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(size_t(put));
  }
  return true;
}

bool FileSystem::WriteAndClose(int fd, const fs::path& path, std::string_view bytes) {
  const bool written = RawWrite(fd, path, bytes);
  const int error = errno;
  // The descriptor is closed whether or not the write succeeded, so the caller must not use it
  // again. A failed close counts as a failed write, since an error may show only then.
  const bool closed = sys::Close(fd);
  // The first failure is the one reported; after a good write, errno is left as the close set it.
  if (!written) errno = error;
  return written && closed;
}

bool FileSystem::RenameOver(const fs::path& from, const Resolved& r,
                            const std::optional<fs::path>& match) {
  // An entry of another spelling is replaced first and then given the new
  // spelling, so that only the new one remains and the file is there, old or
  // new, at every moment.
  const fs::path target = r.directory / r.entry;
  // With "a.log" stored and "A.LOG" asked for, `from` goes over "a.log", which is then renamed to
  // "A.LOG". When the match is `from` itself, a file changing only its own spelling, one rename to
  // the target is enough.
  const fs::path& first = match && *match != from ? *match : target;
  // The file replaced, let go of late (see LateRelease).
  const int replaced = match && *match != from ? LateRelease::Hold(first) : -1;
  const bool renamed = sys::Rename(from, first);
  const int error = errno;
  // Let go of after the rename, whether it worked or not; errno is saved around this because the
  // callers report it.
  releases_.Release(replaced);
  errno = error;
  if (!renamed) return false;
  AfterChange();
  if (first == target) return true;
  // If this second rename fails, the new contents are already in place under the old spelling, and
  // `from` no longer exists.
  if (!sys::Rename(first, target)) return false;
  AfterChange();
  return true;
}

fs::path FileSystem::FreshTemporary(const Resolved& r) {
  // The temporary lies in the directory of its file, because a rename cannot cross file systems.
  // "x.log" gets ".x.log.new".
  const std::string temp = "." + r.entry + ".new";
  // Leftovers are sought in every spelling, since an earlier save may have spelled the name
  // differently.
  for (const std::string& stale : directories_.Spellings(r.directory, temp))
    if (sys::Remove(r.directory / stale)) AfterChange();
  return r.directory / temp;
}

void FileSystem::MoveIntoPlace(const fs::path& temp, const Resolved& r,
                               const std::optional<fs::path>& match, std::string_view name) {
  if (!RenameOver(temp, r, match)) {
    // The reason is fetched before the removal, which could overwrite errno.
    std::string why = ErrorText();
    sys::Remove(temp);
    throw IoFailure{std::string(name), "cannot replace file", why};
  }
}

namespace {

// Why a name resolved to no directory entry: its directory is missing, or
// the name itself cannot be one.
std::string UnresolvedReason(std::string_view name) {
  // "none/x.log" in a missing directory gives ENOENT, while "logs/" or "a?b" gives EINVAL because
  // of the entry itself.
  return ErrorText(FileSystem::IsSafeEntryName(Components(name).back()) ? ENOENT : EINVAL);
}

}  // namespace

bool FileSystem::WriteNewFile(const WritePlan& plan, std::string_view name,
                              std::string_view bytes) {
  const Resolved& r = plan.place;
  UnnamedFile file(r.directory);
  // Nothing has been written yet, so false simply sends CarryOut on to the temporary.
  if (!file.Open()) return false;
  const fs::path target = r.directory / r.entry;
  if (!RawWrite(file.Descriptor(), target, bytes))
    throw IoFailure{std::string(name), "cannot write file", ErrorText()};
  AfterChange();
  // A name taken since the look at the directory is replaced as any file is.
  const bool linked = file.LinkAs(target);
  // Only a name already taken leads to a link under the temporary's name. Any other failure to
  // link returns false, and CarryOut writes the bytes again through the temporary.
  if (!linked && !(errno == EEXIST && file.LinkAs(plan.temp))) return false;
  AfterChange();
  if (!file.Close()) {
    // The writes failed after all: no file of them stays.
    std::string why = ErrorText();
    // The file has a name by now, so whichever of the two it was linked under must be taken away.
    sys::Remove(linked ? target : plan.temp);
    throw IoFailure{std::string(name), "cannot write file", why};
  }
  // The target is passed as its own match, so RenameOver holds the file that took the name and
  // replaces it with a single rename.
  if (!linked) MoveIntoPlace(plan.temp, r, target, name);
  return true;
}

FileSystem::WritePlan FileSystem::PlanWrite(std::string_view name) {
  directories_.Refresh();
  auto r = ResolveParent(name);
  if (!r || HasWildcard(r->entry))
    throw IoFailure{std::string(name), "cannot create file", UnresolvedReason(name)};
  // Only a queued write of the same name is waited for, so writes of different files in one
  // directory can pile up in the queue. It must precede FreshTemporary, which could otherwise
  // remove the temporary that write is using.
  AwaitWritesBehind(r->directory, r->entry);
  WritePlan plan{*r, FreshTemporary(*r), false, std::nullopt};
  // Any entry counts here, even one that is not a regular file; then the name is not free, yet
  // `replaced` stays empty.
  plan.name_free = directories_.Spellings(r->directory, r->entry).empty();
  if (!plan.name_free) plan.replaced = MatchPath(r->directory, r->entry);
  return plan;
}

bool FileSystem::TouchIfHolding(const fs::path& path, std::string_view bytes) {
  // A file with another link is written anew, as ever, leaving the other
  // name as it is; a link is replaced by a file.
  const std::optional<int64_t> size = sys::SoleLinkSize(path);
  // A size that differs settles the matter without reading the file.
  if (!size || uint64_t(*size) != bytes.size()) return false;
  std::string old;
  // The time is set last, only once the contents have proved equal, so a mismatch leaves the file
  // untouched.
  if (!RawRead(path, old) || old != bytes || !sys::SetModified(path, std::nullopt))
    return false;
  AfterChange();
  return true;
}

void FileSystem::CarryOut(const WritePlan& plan, std::string_view name,
                          std::string_view bytes) {
  // A file in the spelling asked for that holds the very bytes already only
  // gets the time a new one would have: no file is made and none let go of.
  if (plan.replaced && plan.replaced->filename() == plan.place.entry &&
      TouchIfHolding(*plan.replaced, bytes))
    return;
  if (plan.name_free && WriteNewFile(plan, name, bytes)) return;
  const int fd = sys::Open(plan.temp, sys::Access::kCreate);
  // RawWrite is told the final path, not the temporary's, so an override can tell which file is
  // being written.
  if (fd < 0 || !WriteAndClose(fd, plan.place.directory / plan.place.entry, bytes)) {
    std::string why = ErrorText();
    sys::Remove(plan.temp);
    throw IoFailure{std::string(name), "cannot write file", why};
  }
  AfterChange();
  MoveIntoPlace(plan.temp, plan.place, plan.replaced, name);
}

void FileSystem::WriteFile(std::string_view name, std::string_view bytes) {
  CarryOut(PlanWrite(name), name, bytes);
}

void FileSystem::WriteBehind(std::string_view name, std::string bytes) {
  // The bytes are moved out, so this function can give them only once; the job calls it once.
  WriteBehind(name, [bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

void FileSystem::WriteBehind(std::string_view name, std::function<std::string()> make_bytes) {
  // Planned on the caller's thread, so a bad name throws here and the writer thread never touches
  // the listings.
  WritePlan plan = PlanWrite(name);
  // Directory and entry are copied before the plan is moved into the job below.
  WriteBehindJob noted{0, plan.place.directory, plan.place.entry};
  noted.job = writer_.Add([this, plan = std::move(plan), name = std::string(name),
                           make_bytes = std::move(make_bytes)] {
    CarryOut(plan, name, make_bytes());
  });
  // Noted only after Add has returned, so a throw from it leaves no entry for a job that was never
  // queued.
  behind_.push_back(std::move(noted));
}

// Jobs are noted in the order they were added, so finished ones can be dropped from the front:
// with jobs 4, 5 and 6 noted and 5 finished, only 6 remains.
void FileSystem::AwaitWritesBehind(const fs::path& directory, std::string_view entry) const {
  while (!behind_.empty() && behind_.front().job <= writer_.Finished()) behind_.pop_front();
  const bool waits = std::any_of(behind_.begin(), behind_.end(), [&](const WriteBehindJob& w) {
    // Both paths come from ResolveParent: the same directory is the same text.
    return w.directory.native() == directory.native() &&
           (entry.empty() || SameNameIgnoringCase(w.entry, entry));
  });
  if (!waits) return;
  // This waits for the whole queue, not just the matching write, which is why all notes can be
  // cleared.
  writer_.WaitUntilDone();
  behind_.clear();
  directories_.Refresh();
}

void FileSystem::AppendFile(std::string_view name, std::string_view bytes) {
  directories_.Refresh();
  auto r = ResolveParent(name);
  if (!r || HasWildcard(r->entry))
    throw IoFailure{std::string(name), "cannot open file for appending",
                    UnresolvedReason(name)};
  AwaitWritesBehind(r->directory);
  auto match = MatchPath(r->directory, r->entry);
  // An existing file keeps its stored spelling; only a new one takes the spelling given.
  fs::path target = match ? *match : r->directory / r->entry;
  // Appending works on the file in place, without a temporary.
  const int fd = sys::Open(target, sys::Access::kAppend);
  if (fd < 0 || !WriteAndClose(fd, target, bytes))
    throw IoFailure{std::string(name), "cannot append to file", ErrorText()};
  AfterChange();
}

void FileSystem::DeleteIfExists(std::string_view name) {
  auto path = Find(name);
  if (!path) return;
  // Taken while the file still has its name, since it cannot be opened by path after the removal.
  const int deleted = LateRelease::Hold(*path);
  // A file that vanished in the meantime is deleted as well as can be.
  const bool unlinked = sys::Remove(*path) || errno == ENOENT;
  // Fetched before the release, which could change errno.
  const std::string why = unlinked ? std::string() : ErrorText();
  releases_.Release(deleted);
  if (!unlinked) throw IoFailure{std::string(name), "cannot delete file", why};
  AfterChange();
}

std::pair<FileStatus, FileSystem::Resolved> FileSystem::SourceAndTarget(
    std::string_view old_name, std::string_view new_name, const char* what) {
  directories_.Refresh();
  // LookUp also waits for queued writes in the source's directory, so a file still being written
  // can be renamed or copied.
  auto from = LookUp(old_name);
  if (!from) throw IoFailure{std::string(old_name), what, ErrorText(ENOENT)};
  auto r = ResolveParent(new_name);
  if (!r || HasWildcard(r->entry))
    throw IoFailure{std::string(new_name), "cannot create file", UnresolvedReason(new_name)};
  // Callers match the new name after this, so they see the result of a write of it that was still
  // queued.
  AwaitWritesBehind(r->directory, r->entry);
  return {std::move(*from), std::move(*r)};
}

void FileSystem::RenameReplacing(std::string_view old_name,
                                 std::string_view new_name) {
  auto [from, r] = SourceAndTarget(old_name, new_name, "cannot rename file");
  if (!RenameOver(from.path, r, MatchPath(r.directory, r.entry)))
    throw IoFailure{std::string(old_name), "cannot rename file", ErrorText()};
}

void FileSystem::CopyReplacing(std::string_view old_name, std::string_view new_name) {
  auto [from, r] = SourceAndTarget(old_name, new_name, "cannot copy file");
  // A second link to the file is its copy already (and a rename onto it
  // would do nothing).
  auto existing = MatchFile(r.directory, r.entry);
  // Device and inode together identify a file. This also covers copying a file onto another
  // spelling of its own name, which leaves it as stored.
  if (existing && existing->device == from.device && existing->inode == from.inode) return;
  fs::path temp = FreshTemporary(r);
  // A name free in every spelling takes the link itself; one taken since
  // the look is replaced through the temporary.
  if (directories_.Spellings(r.directory, r.entry).empty() &&
      sys::Link(from.path, r.directory / r.entry)) {
    AfterChange();
    return;
  }
  // Reached when the name is taken or could not be linked directly. If this link fails too, the
  // bytes are copied instead.
  if (sys::Link(from.path, temp)) {
    AfterChange();
    MoveIntoPlace(temp, r, MatchPath(r.directory, r.entry), new_name);
    return;
  }
  std::string bytes;
  if (!RawRead(from.path, bytes))
    throw IoFailure{std::string(old_name), "cannot read file", ErrorText()};
  WriteFile(new_name, bytes);
  // Must follow the write, which gives the file the current time.
  SetModificationTime(new_name, from.modified);
}

void FileSystem::SetModificationTime(std::string_view name, FileTime time) {
  auto path = Find(name);
  if (!path) throw IoFailure{std::string(name), "cannot set time of file", ErrorText(ENOENT)};
  // Setting a time here does not go through AfterChange, so it does not count towards
  // KillAfterChanges.
  if (!sys::SetModified(*path, time))
    throw IoFailure{std::string(name), "cannot set time of file", ErrorText()};
}

}  // namespace zelk
