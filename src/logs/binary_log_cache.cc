#include "logs/binary_log_cache.h"

#include <sys/stat.h>

#include "platform/exit.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

std::shared_ptr<const BinaryLog> BinaryLogCache::Get(const FileSystem& fs,
                                                      std::string_view call) {
  const std::string key = UpperCase(CutCall(call));
  const std::string name = BinaryLogName(key);
  auto path = fs.Find(name);
  struct stat st;
  if (!path || ::stat(path->c_str(), &st) != 0) {
    entries_.erase(key);
    throw IoFailure{name, "cannot open file"};
  }
  Identity identity;
  identity.modified = {int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)};
  identity.changed = {int64_t(st.st_ctim.tv_sec), int64_t(st.st_ctim.tv_nsec)};
  identity.size = int64_t(st.st_size);
  identity.device = uint64_t(st.st_dev);
  identity.inode = uint64_t(st.st_ino);
  identity.cabrillo_modified = fs.ModificationTime(CabrilloLogName(key));
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.identity == identity) return it->second.log;
  entries_.erase(key);
  ++reads_;
  auto log = std::make_shared<const BinaryLog>(ReadBinaryLog(fs, name));
  entries_[key] = Entry{identity, log};
  return log;
}

void BinaryLogCache::Forget(std::string_view call) {
  entries_.erase(UpperCase(CutCall(call)));
}

}  // namespace zelk
