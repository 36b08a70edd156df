// Listings of directories kept in memory and kept right by the kernel's
// change notices (inotify), so that a case-insensitive lookup of a name
// costs no directory scan, whoever changed the directory and however
// quickly. Without notices every request scans the directory afresh.
//
// Notices are read by Refresh() only; every answer is as fresh as the last
// Refresh(). A directory is known by its path: the cache assumes that the
// directories above the watched ones are not renamed, nor made unreachable,
// while it is in use.
//
// Besides the names, a watched listing knows which entries are regular files
// themselves (not links): an entry names the same file until a notice names
// it, since every change of what a name stands for (created, deleted,
// renamed, linked) is told by a notice of its directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zelk {

class DirectoryCache {
 public:
  DirectoryCache();
  ~DirectoryCache();
  DirectoryCache(const DirectoryCache&) = delete;
  DirectoryCache& operator=(const DirectoryCache&) = delete;

  // Reads the change notices that have arrived since the last call.
  void Refresh();

  // Every entry name in the directory (any kind, hidden ones included).
  std::vector<std::string> Names(const std::filesystem::path& directory);

  // The stored names that equal `entry` without regard to case (where the
  // system finds a name in any spelling, the one it finds).
  std::vector<std::string> Spellings(const std::filesystem::path& directory,
                                     std::string_view entry);

  // The same when the directory's listing is kept right by notices, so that
  // a name it lacks is known missing without a look at the disk; nullopt
  // when there are no notices for it.
  std::optional<std::vector<std::string>> WatchedSpellings(
      const std::filesystem::path& directory, std::string_view entry);

  // True when the directory's listing is kept right by notices (the
  // directory watched itself, not through a link) and knows the
  // stored name `name` for a regular file itself, from the entry types of
  // its scan or from NoteRegular, with no notice naming it since (the close
  // of a written file aside) and none for the directory's own status.
  bool KnownRegular(const std::filesystem::path& directory, const std::string& name);
  // Notes that a look after the last Refresh() found `name` a regular file
  // itself; a change since then has its notice waiting, which undoes this.
  void NoteRegular(const std::filesystem::path& directory, const std::string& name);

  // The stored name of the subdirectory `entry` of `directory` (the
  // spelling asked for first, then the others equal to it without regard
  // to case); nullopt when there is none. A real directory that is the only
  // spelling of its name is remembered until a notice names it or its
  // parent's own status changes. A name missing from a listing kept right by
  // notices needs no look at the disk.
  std::optional<std::string> Subdirectory(const std::filesystem::path& directory,
                                          std::string_view entry);

  // A number that stays the same only while no notice tells of a change in
  // the directory: an entry created, deleted, renamed, its status changed
  // (time stamps included), or a file written and closed. A directory
  // without notices, or reached through a link, gives a new number each time.
  uint64_t ChangeStamp(const std::filesystem::path& directory);

 private:
  struct Listing {
    int watch = -1;
    uint64_t stamp = 0;  // ChangeStamp
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::vector<std::string>> by_upper_name;
    bool kinds_kept = false;  // the directory itself is watched, not a link's target
    std::unordered_set<std::string> regular;  // KnownRegular
    // Remembered subdirectory lookups: the name asked for -> the stored one.
    std::unordered_map<std::string, std::string> subdirectories;
  };
  Listing& Current(const std::filesystem::path& directory);
  void Scan(const std::filesystem::path& directory, Listing& listing);
  static void Add(Listing& listing, const std::string& name);
  // A directory, a link followed; a directory itself rather than a link to
  // one, whose target could change without a notice here.
  static bool IsDirectory(const std::filesystem::path& path);
  static bool IsRealDirectory(const std::filesystem::path& path);
  static void Remove(Listing& listing, const std::string& name);

  int notices_ = -1;  // the inotify descriptor; -1 when there is none
  std::unordered_map<std::string, Listing> listings_;  // by directory path
  std::unordered_map<int, std::string> directory_of_watch_;
  Listing scratch_;  // the listing of an unwatched directory
  uint64_t last_stamp_ = 0;
};

}  // namespace zelk
