/*
 * Gives each new call text the next number, from 0, and finds it again by linear probing in
 * slots_. Number makes room first and then probes, while Find adds nothing. RootNumber goes
 * through Number too, so it can add a text, and keeps the answer in roots_.
 */
#include "logs/call_table.h"

#include <functional>

#include "text/callsign.h"

namespace zelk {
uint32_t CallTable::HashOf(std::string_view call) {
  return uint32_t(std::hash<std::string_view>{}(call));
}

size_t CallTable::SlotOf(std::string_view call, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  // The walk ends because a slot is free: Number grows the table first, and Find turns away an
  // empty one.
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint64_t held = slots_[slot];
    if (held == 0) return slot;
    if (uint32_t(held >> 32) == hash && texts_[NumberIn(held)] == call) return slot;
  }
}

void CallTable::Grow() {
  std::vector<uint64_t> slots(slots_.empty() ? 1024 : slots_.size() * 2, 0);
  const size_t mask = slots.size() - 1;
  for (const uint64_t held : slots_) {
    if (held == 0) continue;
    size_t slot = (held >> 32) & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = held;
  }
  slots_ = std::move(slots);
}

std::optional<uint32_t> CallTable::Find(std::string_view call) const {
  if (slots_.empty()) return std::nullopt;
  const uint64_t held = slots_[SlotOf(call, HashOf(call))];
  if (held == 0) return std::nullopt;
  return NumberIn(held);
}

uint32_t CallTable::Number(std::string_view call) { return Number(call, HashOf(call)); }

uint32_t CallTable::Number(std::string_view call, uint32_t hash) {
  // With 512 texts in 1024 slots, 513 * 2 = 1026 doubles the table to 2048. This comes before
  // SlotOf, as growing moves the slots.
  if ((texts_.size() + 1) * 2 > slots_.size()) Grow();
  const size_t slot = SlotOf(call, hash);
  if (slots_[slot] != 0) return NumberIn(slots_[slot]);
  const uint32_t number = uint32_t(texts_.size());
  texts_.emplace_back(call);
  roots_.push_back(kUnknown);
  slots_[slot] = uint64_t(hash) << 32 | (number + 1);
  return number;
}

uint32_t CallTable::RootNumber(uint32_t number) {
  if (roots_[number] == kUnknown) {
    // Number may move the storage of roots_, so it finishes before roots_[number] is written.
    const uint32_t root = Number(RootCall(texts_[number]));
    roots_[number] = root;
  }
  return roots_[number];
}

}  // namespace zelk
