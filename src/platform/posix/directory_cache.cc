#include "platform/directory_cache.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace zelk {
namespace {

std::string UpperName(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return out;
}

// IN_ATTRIB tells of a change of permissions, of an entry or of the
// directory itself, which can make a subdirectory unreachable; it and
// IN_CLOSE_WRITE also tell of changed time stamps (ChangeStamp).
constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                              IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                              IN_ONLYDIR;

bool IsDirectory(const std::filesystem::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A directory itself rather than a link to one, whose target could change
// without a notice here.
bool IsRealDirectory(const std::filesystem::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

DirectoryCache::DirectoryCache() : notices_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

DirectoryCache::~DirectoryCache() {
  if (notices_ >= 0) ::close(notices_);
}

void DirectoryCache::Add(Listing& listing, const std::string& name) {
  if (listing.names.insert(name).second)
    listing.by_upper_name[UpperName(name)].push_back(name);
}

void DirectoryCache::Remove(Listing& listing, const std::string& name) {
  if (listing.names.erase(name) == 0) return;
  listing.regular.erase(name);
  auto it = listing.by_upper_name.find(UpperName(name));
  if (it == listing.by_upper_name.end()) return;
  std::erase(it->second, name);
  if (it->second.empty()) listing.by_upper_name.erase(it);
}

void DirectoryCache::Scan(const std::filesystem::path& directory, Listing& listing) {
  listing.names.clear();
  listing.by_upper_name.clear();
  listing.regular.clear();
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  while (const struct dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    Add(listing, name);
    if (listing.kinds_kept && e->d_type == DT_REG) listing.regular.insert(name);
  }
  ::closedir(dir);
}

void DirectoryCache::Refresh() {
  if (notices_ < 0) return;
  alignas(struct inotify_event) char buffer[16384];
  for (;;) {
    ssize_t got = ::read(notices_, buffer, sizeof buffer);
    if (got <= 0) return;
    for (char* at = buffer; at < buffer + got;) {
      auto* event = reinterpret_cast<struct inotify_event*>(at);
      at += sizeof(struct inotify_event) + event->len;
      if (event->mask & IN_Q_OVERFLOW) {
        // Notices were lost: forget every listing; each is scanned anew.
        for (auto& [path, listing] : listings_) inotify_rm_watch(notices_, listing.watch);
        listings_.clear();
        directory_of_watch_.clear();
        continue;
      }
      auto dir = directory_of_watch_.find(event->wd);
      if (dir == directory_of_watch_.end()) continue;
      auto listing = listings_.find(dir->second);
      if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
        if (listing != listings_.end()) {
          inotify_rm_watch(notices_, listing->second.watch);
          listings_.erase(listing);
        }
        directory_of_watch_.erase(dir);
        continue;
      }
      if (listing == listings_.end()) continue;
      listing->second.stamp = ++last_stamp_;
      if (event->mask == IN_CLOSE_WRITE) continue;  // the names stand as they are
      if (event->len == 0) {
        listing->second.subdirectories.clear();
        listing->second.regular.clear();
        continue;
      }
      std::string name = event->name;
      listing->second.regular.erase(name);
      std::erase_if(listing->second.subdirectories, [&](const auto& known) {
        return UpperName(known.first) == UpperName(name);
      });
      if (event->mask & (IN_CREATE | IN_MOVED_TO)) Add(listing->second, name);
      if (event->mask & (IN_DELETE | IN_MOVED_FROM)) Remove(listing->second, name);
    }
  }
}

DirectoryCache::Listing& DirectoryCache::Current(const std::filesystem::path& directory) {
  std::string key = directory.string();
  auto it = listings_.find(key);
  if (it != listings_.end()) return it->second;
  // Watch before scanning, so that no change between the two is missed.
  int watch = notices_ >= 0 ? inotify_add_watch(notices_, directory.c_str(), kChanges) : -1;
  if (watch < 0) {
    Scan(directory, scratch_);
    return scratch_;
  }
  // A directory reached by two paths shares one watch; keep one listing.
  auto other = directory_of_watch_.find(watch);
  if (other != directory_of_watch_.end() && other->second != key) listings_.erase(other->second);
  directory_of_watch_[watch] = key;
  Listing& listing = listings_[key];
  listing.watch = watch;
  // Entry kinds are kept only for a directory watched itself, not one that a
  // link leads to and could stop leading to without a notice here: a watch
  // that does not follow links is then this very watch.
  const int itself = inotify_add_watch(notices_, directory.c_str(), kChanges | IN_DONT_FOLLOW);
  if (itself >= 0 && itself != watch && !directory_of_watch_.contains(itself))
    inotify_rm_watch(notices_, itself);
  listing.kinds_kept = itself == watch;
  listing.stamp = ++last_stamp_;
  Scan(directory, listing);
  return listing;
}

std::vector<std::string> DirectoryCache::Names(const std::filesystem::path& directory) {
  const Listing& listing = Current(directory);
  return {listing.names.begin(), listing.names.end()};
}

std::vector<std::string> DirectoryCache::Spellings(const std::filesystem::path& directory,
                                                   std::string_view entry) {
  const Listing& listing = Current(directory);
  auto it = listing.by_upper_name.find(UpperName(entry));
  if (it == listing.by_upper_name.end()) return {};
  return it->second;
}

std::optional<std::vector<std::string>> DirectoryCache::WatchedSpellings(
    const std::filesystem::path& directory, std::string_view entry) {
  if (notices_ < 0) return std::nullopt;
  const Listing& listing = Current(directory);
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
  if (listing.kinds_kept && listing.names.contains(name)) listing.regular.insert(name);
}

std::optional<std::string> DirectoryCache::Subdirectory(
    const std::filesystem::path& directory, std::string_view entry) {
  const std::string asked(entry);
  if (auto listed = listings_.find(directory.string()); listed != listings_.end()) {
    auto known = listed->second.subdirectories.find(asked);
    if (known != listed->second.subdirectories.end()) return known->second;
  }
  if (auto known = WatchedSpellings(directory, entry); known && known->empty())
    return std::nullopt;
  std::optional<std::string> found;
  // The spelling asked for is by far the most common; try it first.
  if (IsDirectory(directory / asked)) {
    found = asked;
  } else {
    for (const std::string& name : Spellings(directory, entry))
      if (IsDirectory(directory / name)) {
        found = name;
        break;
      }
  }
  if (!found || notices_ < 0 || !IsRealDirectory(directory / *found)) return found;
  Listing& listing = Current(directory);
  auto spellings = listing.by_upper_name.find(UpperName(entry));
  if (&listing != &scratch_ && spellings != listing.by_upper_name.end() &&
      spellings->second.size() == 1)
    listing.subdirectories.emplace(asked, *found);
  return found;
}

uint64_t DirectoryCache::ChangeStamp(const std::filesystem::path& directory) {
  if (notices_ < 0 || !IsRealDirectory(directory)) return ++last_stamp_;
  const Listing& listing = Current(directory);
  return &listing == &scratch_ ? ++last_stamp_ : listing.stamp;
}

}  // namespace zelk
