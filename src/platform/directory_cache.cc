/*
 * Answers lookups of directory entries from listings held in memory, matching case-insensitively
 * through an index keyed by the upper-cased name. Lookups work on the listing that Current()
 * returns, which is the shared `scratch_` when the directory is unwatched; WatchedSpellings and
 * Subdirectory test for that before they rely on a listing or store in it. Add and Remove keep the
 * name set and the index in step.
 */
#include "platform/directory_cache.h"

#include <algorithm>

#include "platform/name_case.h"
#include "platform/system_files.h"

namespace zelk {

void DirectoryCache::Add(Listing& listing, const std::string& name) {
  // Only a name new to the set reaches the index, so adding one twice cannot list its spelling
  // twice.
  if (listing.names.insert(name).second)
    listing.by_upper_name[UpperName(name)].push_back(name);
}

void DirectoryCache::Remove(Listing& listing, const std::string& name) {
  if (listing.names.erase(name) == 0) return;
  // The name may later stand for something else, so what was known of its kind goes with it.
  listing.regular.erase(name);
  auto it = listing.by_upper_name.find(UpperName(name));
  if (it == listing.by_upper_name.end()) return;
  std::erase(it->second, name);
  if (it->second.empty()) listing.by_upper_name.erase(it);
}

std::vector<std::string> DirectoryCache::Names(const std::filesystem::path& directory) {
  const Listing& listing = Current(directory);
  return {listing.names.begin(), listing.names.end()};
}

std::vector<std::string> DirectoryCache::Spellings(const std::filesystem::path& directory,
                                                   std::string_view entry) {
  // Where the system finds a name in any spelling, one look at the name
  // tells its stored spelling: no scan.
  if (auto stored = system_files::StoredSpelling(directory, entry)) {
    // An empty stored name means the system has no such entry; no value at all means the listing
    // must be asked.
    if (stored->empty()) return {};
    return {*stored};
  }
  const Listing& listing = Current(directory);
  auto it = listing.by_upper_name.find(UpperName(entry));
  if (it == listing.by_upper_name.end()) return {};
  return it->second;
}

std::optional<std::vector<std::string>> DirectoryCache::WatchedSpellings(
    const std::filesystem::path& directory, std::string_view entry) {
  if (notices_ < 0) return std::nullopt;
  const Listing& listing = Current(directory);
  // No value means "not known", while the empty list below means "known missing"; Subdirectory
  // skips the disk only for the latter.
  if (&listing == &scratch_) return std::nullopt;
  auto it = listing.by_upper_name.find(UpperName(entry));
  if (it == listing.by_upper_name.end()) return std::vector<std::string>{};
  return it->second;
}

bool DirectoryCache::KnownRegular(const std::filesystem::path& directory,
                                  const std::string& name) {
  if (notices_ < 0) return false;
  const Listing& listing = Current(directory);
  return listing.kinds_kept && listing.regular.contains(name);
}

void DirectoryCache::NoteRegular(const std::filesystem::path& directory,
                                 const std::string& name) {
  if (notices_ < 0) return;
  Listing& listing = Current(directory);
  // Only a listed name is marked, so that Remove, which stops at unlisted names, can clear the
  // mark.
  if (listing.kinds_kept && listing.names.contains(name)) listing.regular.insert(name);
}

std::optional<std::string> DirectoryCache::Subdirectory(
    const std::filesystem::path& directory, std::string_view entry) {
  const std::string asked(entry);
  // Remembered answers are keyed by the exact spelling asked for, so "logs" and "LOGS" each get
  // their own entry.
  if (auto listed = listings_.find(directory.string()); listed != listings_.end()) {
    auto known = listed->second.subdirectories.find(asked);
    if (known != listed->second.subdirectories.end()) return known->second;
  }
  if (auto known = WatchedSpellings(directory, entry); known && known->empty())
    return std::nullopt;
  std::optional<std::string> found;
  // Where the system finds any spelling, the one stored; else the spelling
  // asked for, by far the most common, first.
  if (auto stored = system_files::StoredSpelling(directory, entry)) {
    if (!stored->empty() && IsDirectory(directory / *stored)) found = *stored;
  } else if (IsDirectory(directory / asked)) {
    found = asked;
  } else {
    for (const std::string& name : Spellings(directory, entry))
      if (IsDirectory(directory / name)) {
        found = name;
        break;
      }
  }
  // A directory reached through a link is still returned, but not remembered.
  if (!found || notices_ < 0 || !IsRealDirectory(directory / *found)) return found;
  Listing& listing = Current(directory);
  auto spellings = listing.by_upper_name.find(UpperName(entry));
  // With both "Logs" and "LOGS" present, the answer depends on which are directories and on the
  // spelling asked for, so only a sole spelling is remembered.
  if (&listing != &scratch_ && spellings != listing.by_upper_name.end() &&
      spellings->second.size() == 1)
    listing.subdirectories.emplace(asked, *found);
  return found;
}

}  // namespace zelk
