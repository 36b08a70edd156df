// Parsed binary logs kept in memory, so that a log the checks load many times
// is read and parsed once.
//
// An entry is keyed by the call (upper-cased) and is used only while the
// file's time stamp, size and identity and the Cabrillo log's time stamp are
// what they were when it was parsed; anything else reads the file again, so
// the result is always what reading the file would give. The conversion
// forgets the entry of every log it writes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "logs/binary_log.h"
#include "platform/file_system.h"

namespace zelk {

class BinaryLogCache {
 public:
  // The contents of BWR\CALL.BWR (call cut to 12 characters). A missing or
  // short file throws IoFailure, as reading it would; nothing is kept then.
  std::shared_ptr<const BinaryLog> Get(const FileSystem& fs, std::string_view call);
  // The same for a log whose files were just found current, without
  // looking at them again.
  std::shared_ptr<const BinaryLog> Get(const FileSystem& fs, std::string_view call,
                                       const CurrentLogFiles& files);

  // A log read and parsed ahead of its turn from the file whose status was
  // `binary`: Get takes it instead of reading the file while the file's
  // status is still that.
  void Offer(std::string_view call, const FileStatus& binary, std::shared_ptr<const BinaryLog> log);

  // The log kept for the call however its files stand now (null when none
  // is kept): for work made ahead, which is used only on the log that its
  // turn loads.
  std::shared_ptr<const BinaryLog> Kept(std::string_view call) const;

  void Forget(std::string_view call);
  void Clear() {
    entries_.clear();
    offers_.clear();
  }
  size_t Size() const { return entries_.size(); }
  // How many times a file was read (tests and benchmarks look at it).
  size_t Reads() const { return reads_; }

 private:
  struct Identity {
    FileTime modified, changed;
    int64_t size = -1;
    uint64_t device = 0, inode = 0;
    std::optional<FileTime> cabrillo_modified;
    bool operator==(const Identity&) const = default;
  };
  static Identity IdentityOf(const FileStatus& binary,
                             std::optional<FileTime> cabrillo_modified);
  static Identity IdentityOf(const Identity& identity, std::optional<FileTime> cabrillo_modified);
  std::shared_ptr<const BinaryLog> Lookup(const FileSystem& fs, const std::string& key,
                                          const Identity& identity);
  struct Entry {
    Identity identity;
    std::shared_ptr<const BinaryLog> log;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Entry> offers_;  // their identities without the Cabrillo log's time
  size_t reads_ = 0;
};

}  // namespace zelk
