// An index from a text to the positions of the records that hold it, each
// list ascending, so that a lookup meets the records in table order, as a
// scan from the first record would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelk {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

using TextIndex = std::unordered_map<std::string, std::vector<uint32_t>,
                                     TextHash, std::equal_to<>>;

inline void AddToIndex(TextIndex& index, std::string_view key,
                       uint32_t position) {
  auto [it, added] = index.try_emplace(std::string(key));
  std::vector<uint32_t>& places = it->second;
  places.insert(std::upper_bound(places.begin(), places.end(), position),
                position);
}

inline void RemoveFromIndex(TextIndex& index, std::string_view key,
                            uint32_t position) {
  auto it = index.find(key);
  if (it == index.end()) return;
  std::erase(it->second, position);
  if (it->second.empty()) index.erase(it);
}

// The positions holding `key`, ascending; empty when none.
inline const std::vector<uint32_t>& PositionsOf(const TextIndex& index,
                                                std::string_view key) {
  static const std::vector<uint32_t> kNone;
  auto it = index.find(key);
  return it == index.end() ? kNone : it->second;
}

}  // namespace zelk
