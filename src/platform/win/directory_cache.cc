// Listings on Windows: without change notices every request scans the
// directory afresh (see DirectoryCache), and a directory's change stamp is
// read from a scan of its entries: every name with its attributes, size and
// times, so that it moves whenever a notice would have told of a change
// (a file written in the same 100 ns tick with the same size aside).
// Lookups and writes need no listing, since the system finds a name in any
// spelling (see Spellings). ReadDirectoryChangesW is not used: its notices
// come after the change, so a listing kept by them could still hold a file
// that has just been deleted.
#include "platform/directory_cache.h"

#include <windows.h>

#include <cwchar>
#include <string>

namespace zelk {
namespace {

DWORD AttributesOf(const std::filesystem::path& path) {
  return GetFileAttributesW(path.c_str());
}

void Mix(uint64_t& hash, const void* bytes, size_t size) {
  // 64-bit FNV-1a.
  for (size_t i = 0; i < size; ++i) {
    hash ^= static_cast<const unsigned char*>(bytes)[i];
    hash *= 0x100000001b3ULL;
  }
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

uint64_t DirectoryCache::ChangeStamp(const std::filesystem::path& directory) {
  // A link's target can change with nothing in the link's directory.
  if (!IsRealDirectory(directory)) return ++last_stamp_;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((directory / L"*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return ++last_stamp_;
  uint64_t hash = 0xcbf29ce484222325ULL;
  do {
    Mix(hash, found.cFileName, std::wcslen(found.cFileName) * sizeof(wchar_t) + sizeof(wchar_t));
    Mix(hash, &found.dwFileAttributes, sizeof found.dwFileAttributes);
    Mix(hash, &found.nFileSizeHigh, sizeof found.nFileSizeHigh);
    Mix(hash, &found.nFileSizeLow, sizeof found.nFileSizeLow);
    Mix(hash, &found.ftCreationTime, sizeof found.ftCreationTime);
    Mix(hash, &found.ftLastWriteTime, sizeof found.ftLastWriteTime);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return hash;
}

DirectoryCache::Listing& DirectoryCache::Current(const std::filesystem::path& directory) {
  Scan(directory, scratch_);
  return scratch_;
}

}  // namespace zelk
