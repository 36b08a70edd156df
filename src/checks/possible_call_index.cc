#include "checks/possible_call_index.h"

#include <algorithm>
#include <bit>

#include "checks/possible_calls.h"

namespace zelk {
namespace {

constexpr size_t kLengths = 13;  // compared forms hold 0 to 12 characters

// The key kinds. Each test of IsPossibleCall that compares characters
// exactly is one exact key match between an entry's form A and the logged
// call's form B.
enum KeyKind : char {
  kWhole = 'W',        // A itself
  kMasked = 'M',       // A with one position left out (one difference)
  kLastDropped = 'L',  // A without its last character (B one shorter)
  kFirstDropped = 'F', // A without its first character (B one shorter)
  kInsertShort = 'S',  // A as the shorter call of an insertion at 3 or 4
  kInsertLong = 'I',   // A as the longer call of an insertion at 3 or 4
};

// FNV-1a over the key's parts; the length of the first part keeps the
// boundary between the two.
uint64_t KeyHash(char kind, size_t a, size_t b, std::string_view first,
                 std::string_view second = {}) {
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](unsigned char byte) {
    hash = (hash ^ byte) * 1099511628211ull;
  };
  for (size_t v : {size_t(kind), a, b, first.size()}) mix((unsigned char)v);
  for (char c : first) mix((unsigned char)c);
  for (char c : second) mix((unsigned char)c);
  return hash;
}

// The insertion keys of a form of `length` characters: two characters agree
// and then 3-4 of the shorter equal 4-5 of the longer, or three agree and
// 4-5 equal 5-6.
uint64_t InsertionKey(char kind, size_t length, size_t at,
                      std::string_view form, size_t from) {
  return KeyHash(kind, length, at, CallPiece(form, 1, at - 1),
                 CallPiece(form, from, 2));
}

void AddKeys(std::vector<std::pair<uint64_t, int32_t>>& keys,
             std::string_view a, int32_t number) {
  const size_t n = a.size();
  auto add = [&](uint64_t hash) { keys.emplace_back(hash, number); };
  add(KeyHash(kWhole, 0, 0, a));
  for (size_t j = 0; j < n; ++j) {
    add(KeyHash(kMasked, n, j, a.substr(0, j), a.substr(j + 1)));
  }
  if (n > 0) {
    add(KeyHash(kLastDropped, 0, 0, a.substr(0, n - 1)));
    add(KeyHash(kFirstDropped, 0, 0, a.substr(1)));
  }
  for (size_t at : {3, 4}) {
    add(InsertionKey(kInsertShort, n, at, a, at));
    add(InsertionKey(kInsertLong, n, at, a, at + 1));
  }
}

// Every key of the logged form `b` under which a possible call may stand.
std::vector<uint64_t> QueryKeys(std::string_view b) {
  const size_t m = b.size();
  std::vector<uint64_t> hashes;
  hashes.push_back(KeyHash(kWhole, 0, 0, b));
  for (size_t j = 0; j < m; ++j) {
    hashes.push_back(KeyHash(kMasked, m, j, b.substr(0, j), b.substr(j + 1)));
  }
  hashes.push_back(KeyHash(kLastDropped, 0, 0, b));
  hashes.push_back(KeyHash(kFirstDropped, 0, 0, b));
  if (m > 0) {
    hashes.push_back(KeyHash(kWhole, 0, 0, b.substr(0, m - 1)));
    hashes.push_back(KeyHash(kWhole, 0, 0, b.substr(1)));
  }
  for (size_t at : {3, 4}) {
    hashes.push_back(InsertionKey(kInsertLong, m + 1, at, b, at));
    hashes.push_back(InsertionKey(kInsertShort, m, at, b, at + 1));
    if (m > 0) hashes.push_back(InsertionKey(kInsertShort, m - 1, at, b, at + 1));
  }
  std::string swapped(b);
  for (size_t j = 0; j + 1 < m; ++j) {
    if (b[j] == b[j + 1]) continue;
    std::swap(swapped[j], swapped[j + 1]);
    hashes.push_back(KeyHash(kWhole, 0, 0, swapped));
    std::swap(swapped[j], swapped[j + 1]);
  }
  return hashes;
}

// "?" matches any character, and a NUL byte matches the missing character
// past the end of the shorter call; neither can be found by an exact key.
bool IsWild(std::string_view form) {
  return form.find_first_of(std::string_view("?\0", 2)) != std::string_view::npos;
}

bool IsFound(const PossibleCallEntry& entry, std::string_view call,
             std::string_view society) {
  if (entry.call == kRemovedCall) return false;
  if (!society.empty() && entry.exchange == society) return true;
  return IsPossibleCall(entry.call, call);
}

}  // namespace

PossibleCallIndex MakePossibleCallIndex(std::vector<PossibleCallEntry> entries) {
  PossibleCallIndex index;
  index.entries = std::move(entries);
  index.by_length.resize(kLengths);
  index.wild_by_length.resize(kLengths);
  for (size_t i = 0; i < index.entries.size(); ++i) {
    const PossibleCallEntry& entry = index.entries[i];
    if (entry.call == kRemovedCall) continue;
    const int32_t number = int32_t(i);
    const std::string form = PossibleCallForm(entry.call);
    index.by_length[form.size()].push_back(number);
    if (IsWild(form)) {
      index.wild_by_length[form.size()].push_back(number);
    }
    AddKeys(index.keys, form, number);
    if (!entry.exchange.empty()) index.by_exchange[entry.exchange].push_back(number);
  }
  std::sort(index.keys.begin(), index.keys.end());
  const size_t starts = std::max<size_t>(std::bit_ceil(index.keys.size()), 2);
  index.key_shift = 64 - std::countr_zero(starts);
  index.key_starts.resize(starts + 1);
  size_t k = 0;
  for (size_t top = 0; top <= starts; ++top) {
    while (k < index.keys.size() && (index.keys[k].first >> index.key_shift) < top) ++k;
    index.key_starts[top] = uint32_t(k);
  }
  return index;
}

const PossibleCallIndex& CurrentPossibleCallIndex(
    std::optional<PossibleCallIndex>& cache, const CallDatabase& db) {
  if (!cache || cache->database != &db || cache->database_version != db.version) {
    std::vector<PossibleCallEntry> entries;
    entries.reserve(db.entries.size());
    for (const DatabaseEntry& entry : db.entries) {
      entries.push_back({entry.call, entry.exchange});
    }
    cache = MakePossibleCallIndex(std::move(entries));
    cache->database = &db;
    cache->database_version = db.version;
  }
  return *cache;
}

std::vector<int32_t> FindPossibleCalls(const PossibleCallIndex& index,
                                       std::string_view call,
                                       std::string_view society) {
  const std::string b = PossibleCallForm(call);
  const size_t low = b.size() == 0 ? 0 : b.size() - 1;
  const size_t high = std::min(b.size() + 1, kLengths - 1);
    // A "?" in the logged call matches anything: every entry of a near
  // length is a candidate.
  const bool wild = IsWild(b);
  std::vector<int32_t> candidates;
  for (size_t length = low; length <= high; ++length) {
    const auto& list = wild ? index.by_length[length] : index.wild_by_length[length];
    candidates.insert(candidates.end(), list.begin(), list.end());
  }
  if (!wild) {
    for (uint64_t hash : QueryKeys(b)) {
      const size_t top = size_t(hash >> index.key_shift);
      const auto end = index.keys.begin() + index.key_starts[top + 1];
      for (auto it = index.keys.begin() + index.key_starts[top]; it != end; ++it) {
        if (it->first == hash) candidates.push_back(it->second);
      }
    }
  }
  if (!society.empty()) {
    auto it = index.by_exchange.find(std::string(society));
    if (it != index.by_exchange.end()) {
      candidates.insert(candidates.end(), it->second.begin(), it->second.end());
    }
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()),
                   candidates.end());
  std::erase_if(candidates, [&](int32_t number) {
    return !IsFound(index.entries[size_t(number)], call, society);
  });
  return candidates;
}

}  // namespace zelk
