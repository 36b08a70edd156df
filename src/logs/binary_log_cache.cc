/*
 * Hands out shared parsed logs and reads a file only when no copy in memory matches its present
 * state. Both Get forms work out a key and an identity and leave the choice to Lookup, which tries
 * the kept entry, then a log offered ahead, then the file. A log already handed out stays valid
 * when its entry is replaced, because its holders share ownership.
 */
#include "logs/binary_log_cache.h"

#include "platform/exit.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

BinaryLogCache::Identity BinaryLogCache::IdentityOf(
    const FileStatus& binary, std::optional<FileTime> cabrillo_modified) {
  return {binary.modified, binary.changed, binary.size, binary.device, binary.inode,
          cabrillo_modified};
}

BinaryLogCache::Identity BinaryLogCache::IdentityOf(const Identity& identity,
                                                    std::optional<FileTime> cabrillo_modified) {
  Identity other = identity;
  other.cabrillo_modified = cabrillo_modified;
  return other;
}

std::shared_ptr<const BinaryLog> BinaryLogCache::Lookup(const FileSystem& fs,
                                                         const std::string& key,
                                                         const Identity& identity) {
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.identity == identity) return it->second.log;
  // Dropped before the read, which may throw, so that a failure leaves no outdated entry behind.
  entries_.erase(key);
  ++reads_;
  std::shared_ptr<const BinaryLog> log;
  if (auto offer = offers_.find(key); offer != offers_.end()) {
    // An offer is made without the Cabrillo log's time, so that time is taken out of the identity
    // before comparing.
    if (offer->second.identity == IdentityOf(identity, std::nullopt)) log = offer->second.log;
    // An offer is used up by the first lookup that reaches it, whether it matched or not.
    offers_.erase(offer);
  }
  if (!log) log = std::make_shared<const BinaryLog>(ReadBinaryLog(fs, BinaryLogName(key)));
  entries_[key] = Entry{identity, log};
  return log;
}

void BinaryLogCache::Offer(std::string_view call, const FileStatus& binary,
                           std::shared_ptr<const BinaryLog> log) {
  offers_[UpperCase(CutCall(call))] = Entry{IdentityOf(binary, std::nullopt), std::move(log)};
}

std::shared_ptr<const BinaryLog> BinaryLogCache::Get(const FileSystem& fs,
                                                      std::string_view call) {
  const std::string key = UpperCase(CutCall(call));
  const std::string name = BinaryLogName(key);
  const std::optional<FileStatus> status = fs.Status(name);
  if (!status) {
    entries_.erase(key);
    throw IoFailure{name, "cannot open file", "No such file or directory"};
  }
  return Lookup(fs, key, IdentityOf(*status, fs.ModificationTime(CabrilloLogName(key))));
}

std::shared_ptr<const BinaryLog> BinaryLogCache::Get(const FileSystem& fs,
                                                      std::string_view call,
                                                      const CurrentLogFiles& files) {
  return Lookup(fs, UpperCase(CutCall(call)), IdentityOf(files.binary, files.cabrillo.modified));
}

std::shared_ptr<const BinaryLog> BinaryLogCache::Kept(std::string_view call) const {
  auto it = entries_.find(UpperCase(CutCall(call)));
  return it == entries_.end() ? nullptr : it->second.log;
}

void BinaryLogCache::Forget(std::string_view call) {
  const std::string key = UpperCase(CutCall(call));
  // Dropping the offer as well makes the next Get read the file, even if its status is unchanged.
  entries_.erase(key);
  offers_.erase(key);
}

}  // namespace zelk
