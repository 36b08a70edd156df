// An index over the database calls that finds every possible call for a
// unique (see possible_calls.h) without testing the whole database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/call_database.h"

namespace zelk {

// One database entry as the search sees it.
struct PossibleCallEntry {
  std::string call;
  std::string exchange;
};

// Entry numbers are positions in the list the index was made from. Every
// entry that can pass IsPossibleCall against a call shares one of the call's
// keys, or stands in a per-length list where a key would not be exact ("?"
// matches any character); each candidate is then tested, so the result is
// exactly what testing every entry gives.
struct PossibleCallIndex {
  std::vector<PossibleCallEntry> entries;
  // Key hash -> entry number, sorted; two keys of one hash only add
  // candidates.
  std::vector<std::pair<uint64_t, int32_t>> keys;
  // Where the keys begin by the top bits of their hash: those of top bits t
  // from key_starts[t] up to key_starts[t + 1], about one per t, so a key is
  // found in a look or two however big the database.
  std::vector<uint32_t> key_starts;
  int key_shift = 63;  // hash >> key_shift: the top bits
  // Entry numbers, ascending, by the length of the compared form of their
  // call (PossibleCallForm); those whose form holds "?" (or a NUL byte)
  // once more apart.
  std::vector<std::vector<int32_t>> by_length;
  std::vector<std::vector<int32_t>> wild_by_length;
  std::unordered_map<std::string, std::vector<int32_t>> by_exchange;
  // The database it was made from, and that database's version then.
  const CallDatabase* database = nullptr;
  uint64_t database_version = 0;
};

// An entry whose call is "REMOVE" (marked for removal) is never found.
PossibleCallIndex MakePossibleCallIndex(std::vector<PossibleCallEntry> entries);

// The index of the database as it is now, kept in `cache`: made afresh only
// when the database changed since (its version moved on) or there is none
// yet, so one index serves a whole batch of logs.
const PossibleCallIndex& CurrentPossibleCallIndex(
    std::optional<PossibleCallIndex>& cache, const CallDatabase& db);

// The numbers, ascending, of the entries that are possible calls for a QSO
// with `call` that received `society`: an entry whose exchange equals a
// received society, or else one that passes IsPossibleCall.
std::vector<int32_t> FindPossibleCalls(const PossibleCallIndex& index,
                                       std::string_view call,
                                       std::string_view society);

}  // namespace zelk
