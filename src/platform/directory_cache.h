// Listings of directories kept in memory and kept right by the kernel's
// change notices (inotify), so that a case-insensitive lookup of a name
// costs no directory scan, whoever changed the directory and however
// quickly. Without notices every request scans the directory afresh.
#pragma once

#include <filesystem>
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

  // Every entry name in the directory (any kind, hidden ones included).
  std::vector<std::string> Names(const std::filesystem::path& directory);

  // The stored names that equal `entry` without regard to case.
  std::vector<std::string> Spellings(const std::filesystem::path& directory,
                                     std::string_view entry);

 private:
  struct Listing {
    int watch = -1;
    std::unordered_set<std::string> names;
    std::unordered_map<std::string, std::vector<std::string>> by_upper_name;
  };
  Listing& Current(const std::filesystem::path& directory);
  void Scan(const std::filesystem::path& directory, Listing& listing);
  void ApplyNotices();
  static void Add(Listing& listing, const std::string& name);
  static void Remove(Listing& listing, const std::string& name);

  int notices_ = -1;  // the inotify descriptor; -1 when there is none
  std::unordered_map<std::string, Listing> listings_;  // by directory path
  std::unordered_map<int, std::string> directory_of_watch_;
  Listing scratch_;  // the listing of an unwatched directory
};

}  // namespace zelk
