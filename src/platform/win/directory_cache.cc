// Listings on Windows: without change notices every request scans the
// directory afresh (see DirectoryCache).
#include "platform/directory_cache.h"

#include <windows.h>

namespace zelk {
namespace {

DWORD AttributesOf(const std::filesystem::path& path) {
  return GetFileAttributesW(path.c_str());
}

}  // namespace

bool DirectoryCache::IsDirectory(const std::filesystem::path& p) {
  std::error_code error;
  return std::filesystem::is_directory(p, error);
}

bool DirectoryCache::IsRealDirectory(const std::filesystem::path& p) {
  const DWORD attributes = AttributesOf(p);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

DirectoryCache::DirectoryCache() = default;

DirectoryCache::~DirectoryCache() = default;

void DirectoryCache::Scan(const std::filesystem::path& directory, Listing& listing) {
  listing.names.clear();
  listing.by_upper_name.clear();
  listing.regular.clear();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((directory / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = std::filesystem::path(found.cFileName).string();
    if (name == "." || name == "..") continue;
    Add(listing, name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

void DirectoryCache::Refresh() {}

DirectoryCache::Listing& DirectoryCache::Current(const std::filesystem::path& directory) {
  Scan(directory, scratch_);
  return scratch_;
}

}  // namespace zelk
