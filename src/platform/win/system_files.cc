// The file system's calls on Windows. Every file is opened in binary mode
// and shared for reading, writing and deleting, so that a file the program
// still holds can be replaced or deleted as on POSIX; a rename over a file
// that another program holds for a moment (a virus scanner, an indexer) is
// tried again for a while. A file's identity is its volume's serial number
// and its file index, read from a handle on it.
#include "platform/system_files.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>

#include "platform/windows_names.h"

namespace zelk::system_files {
namespace fs = std::filesystem;
namespace {

// 100-nanosecond ticks between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochTicks = 116444736000000000LL;

FileTime TimeOf(int64_t ticks) {
  const int64_t since = ticks - kEpochTicks;
  int64_t seconds = since / 10000000, rest = since % 10000000;
  if (rest < 0) {
    --seconds;
    rest += 10000000;
  }
  return {seconds, rest * 100};
}

int64_t TicksOf(FileTime time) {
  return time.seconds * 10000000 + time.nanoseconds / 100 + kEpochTicks;
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    default:
      return EIO;
  }
}

bool Failed() {
  errno = ErrnoOf(GetLastError());
  return false;
}

// FileDispositionInfoEx (Windows 10), which MinGW's headers name only for a
// later target than they can be told.
constexpr auto kDispositionInfoEx = FILE_INFO_BY_HANDLE_CLASS(21);

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle on the entry itself (a reparse point not followed unless asked).
HANDLE OpenEntry(const fs::path& path, DWORD access, bool follow) {
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
}

bool IsRegular(const BY_HANDLE_FILE_INFORMATION& info) {
  return !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

int64_t Join(DWORD high, DWORD low) { return (int64_t(high) << 32) | int64_t(low); }

}  // namespace

std::optional<FileStatus> RegularFile(const fs::path& path, bool& itself) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  const bool link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
  HANDLE file = OpenEntry(path, 0, true);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  FILE_BASIC_INFO basic;
  const bool known = GetFileInformationByHandle(file, &info) &&
                     GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
  CloseHandle(file);
  if (!known || !IsRegular(info)) return std::nullopt;
  itself = !link;
  FileStatus status;
  status.path = path;
  status.modified = TimeOf(basic.LastWriteTime.QuadPart);
  status.changed = TimeOf(basic.ChangeTime.QuadPart);
  status.size = Join(info.nFileSizeHigh, info.nFileSizeLow);
  status.device = info.dwVolumeSerialNumber;
  status.inode = uint64_t(Join(info.nFileIndexHigh, info.nFileIndexLow));
  return status;
}

std::optional<int64_t> SoleLinkSize(const fs::path& path) {
  HANDLE file = OpenEntry(path, 0, false);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  if (!known || !IsRegular(info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
      info.nNumberOfLinks != 1)
    return std::nullopt;
  return Join(info.nFileSizeHigh, info.nFileSizeLow);
}

int Open(const fs::path& path, Access access) {
  DWORD rights = GENERIC_READ, disposition = OPEN_EXISTING;
  int flags = _O_RDONLY | _O_BINARY;
  if (access == Access::kCreate) {
    rights = GENERIC_WRITE;
    disposition = CREATE_ALWAYS;
    flags = _O_WRONLY | _O_BINARY;
  } else if (access == Access::kAppend) {
    rights = FILE_APPEND_DATA;
    disposition = OPEN_ALWAYS;
    flags = _O_WRONLY | _O_APPEND | _O_BINARY;
  }
  HANDLE file = CreateFileW(path.c_str(), rights, kShareAll, nullptr, disposition,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed(), -1;
  const int fd = _open_osfhandle(intptr_t(file), flags);
  if (fd < 0) CloseHandle(file);
  return fd;
}

int64_t OpenFileSize(int fd) {
  const int64_t size = _filelengthi64(fd);
  return size < 0 ? 0 : size;
}

int64_t Read(int fd, char* buffer, size_t size) {
  return _read(fd, buffer, unsigned(std::min<size_t>(size, 1u << 30)));
}

int64_t Write(int fd, const char* bytes, size_t size) {
  return _write(fd, bytes, unsigned(std::min<size_t>(size, 1u << 30)));
}

bool Close(int fd) { return _close(fd) == 0; }

bool Remove(const fs::path& path) {
  // The name goes at once even while another handle holds the file (POSIX
  // semantics, where the system has them); else it goes when that handle
  // is closed, as Windows deletes.
  HANDLE file = CreateFileW(path.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed();
  FILE_DISPOSITION_INFO_EX posix{FILE_DISPOSITION_FLAG_DELETE |
                                 FILE_DISPOSITION_FLAG_POSIX_SEMANTICS};
  FILE_DISPOSITION_INFO plain{TRUE};
  const bool deleted =
      SetFileInformationByHandle(file, kDispositionInfoEx, &posix, sizeof posix) ||
      SetFileInformationByHandle(file, FileDispositionInfo, &plain, sizeof plain);
  if (!deleted) Failed();
  CloseHandle(file);
  return deleted;
}

namespace {

// Another program holding the file replaced for a moment makes the rename
// fail with a sharing violation: wait a little and try again, for about two
// seconds in all.
bool MoveReplacing(const fs::path& from, const fs::path& to) {
  for (int tries = 0;; ++tries) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED &&
         error != ERROR_LOCK_VIOLATION) ||
        tries == 40)
      return Failed();
    Sleep(50);
  }
}

}  // namespace

bool Rename(const fs::path& from, const fs::path& to) {
  // A rename onto the same name in another spelling can keep the old
  // spelling (wine does): go through a name of its own.
  if (from != to && CompareStringOrdinal(from.c_str(), -1, to.c_str(), -1, TRUE) == CSTR_EQUAL) {
    const fs::path aside = to.parent_path() / (L"." + to.filename().wstring() + L".case");
    return MoveReplacing(from, aside) && MoveReplacing(aside, to);
  }
  return MoveReplacing(from, to);
}

bool Link(const fs::path& existing, const fs::path& link) {
  return CreateHardLinkW(link.c_str(), existing.c_str(), nullptr) || Failed();
}

bool SetModified(const fs::path& path, std::optional<FileTime> time) {
  HANDLE file = OpenEntry(path, FILE_WRITE_ATTRIBUTES, true);
  if (file == INVALID_HANDLE_VALUE) return Failed();
  FILETIME stamp;
  if (time) {
    const int64_t ticks = TicksOf(*time);
    stamp.dwLowDateTime = DWORD(ticks);
    stamp.dwHighDateTime = DWORD(ticks >> 32);
  } else {
    GetSystemTimeAsFileTime(&stamp);
  }
  const bool set = SetFileTime(file, nullptr, &stamp, &stamp) || Failed();
  CloseHandle(file);
  return set;
}

std::optional<std::string> StoredSpelling(const fs::path& directory, std::string_view entry) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW((directory / fs::path(entry)).c_str(), FindExInfoBasic,
                                   &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return std::string();
  FindClose(search);
  return fs::path(found.cFileName).string();
}

bool AllowsEntryName(std::string_view entry) { return !WindowsForbidsName(entry); }

void KillProcess() {
  TerminateProcess(GetCurrentProcess(), 137);
  std::_Exit(137);  // not reached
}

}  // namespace zelk::system_files
