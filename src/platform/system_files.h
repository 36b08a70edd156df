// The file system's calls to the system, in the form of each system
// (posix/system_files.cc, win/system_files.cc): what FileSystem does with
// names is the same everywhere, how a file is opened, renamed or looked at
// is not. Descriptors are the C library's; a failure sets errno.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zelk::system_files {

// The file at `path` when it is a regular file, a link followed; `itself`
// tells whether the entry is the regular file itself, not a link to one.
std::optional<FileStatus> RegularFile(const std::filesystem::path& path, bool& itself);

// The size of the entry when it is a regular file itself with no other link.
std::optional<int64_t> SoleLinkSize(const std::filesystem::path& path);

enum class Access { kRead, kCreate, kAppend };
// Opens in binary mode: kCreate truncates or creates, kAppend creates too.
int Open(const std::filesystem::path& path, Access access);
// The size of an open file, 0 when the system cannot tell.
int64_t OpenFileSize(int fd);
int64_t Read(int fd, char* buffer, size_t size);
int64_t Write(int fd, const char* bytes, size_t size);
bool Close(int fd);

bool Remove(const std::filesystem::path& path);
// Renames over any file `to` names.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// A second name of the file; false where the file system has no links.
bool Link(const std::filesystem::path& existing, const std::filesystem::path& link);
// Sets the modification (and access) time; now when none is given.
bool SetModified(const std::filesystem::path& path, std::optional<FileTime> time);

// Where the file system finds a name in any spelling (Windows), the stored
// spelling of the entry `entry` of `directory` from one look at it, empty when
// there is none; nullopt where a look finds the spelling asked for alone
// (POSIX), so that the stored ones come from the directory's listing.
std::optional<std::string> StoredSpelling(const std::filesystem::path& directory,
                                          std::string_view entry);

// True when the system lets a file be called `entry` (beyond what every
// system refuses: see FileSystem::IsSafeEntryName).
bool AllowsEntryName(std::string_view entry);

// Ends the process at once, as SIGKILL would (the interrupted-save test).
[[noreturn]] void KillProcess();

}  // namespace zelk::system_files
