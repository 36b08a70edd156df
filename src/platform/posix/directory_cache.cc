#include "platform/directory_cache.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/name_case.h"

namespace zelk {
namespace {

// IN_ATTRIB tells of a change of permissions, of an entry or of the
// directory itself, which can make a subdirectory unreachable; it and
// IN_CLOSE_WRITE also tell of changed time stamps (ChangeStamp).
constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                              IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF |
                              IN_ONLYDIR;

}  // namespace

bool DirectoryCache::IsDirectory(const std::filesystem::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DirectoryCache::IsRealDirectory(const std::filesystem::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

DirectoryCache::DirectoryCache() : notices_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

DirectoryCache::~DirectoryCache() {
  if (notices_ >= 0) ::close(notices_);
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

uint64_t DirectoryCache::ChangeStamp(const std::filesystem::path& directory) {
  if (notices_ < 0 || !IsRealDirectory(directory)) return ++last_stamp_;
  const Listing& listing = Current(directory);
  return &listing == &scratch_ ? ++last_stamp_ : listing.stamp;
}

}  // namespace zelk
