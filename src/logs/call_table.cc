#include "logs/call_table.h"

#include "text/callsign.h"

namespace zelk {

uint32_t CallTable::Number(std::string_view call) {
  if (auto it = numbers_.find(call); it != numbers_.end()) return it->second;
  const uint32_t number = uint32_t(texts_.size());
  texts_.emplace_back(call);
  numbers_.emplace(texts_.back(), number);
  roots_.push_back(kUnknown);
  return number;
}

uint32_t CallTable::RootNumber(uint32_t number) {
  if (roots_[number] == kUnknown) {
    const uint32_t root = Number(RootCall(texts_[number]));
    roots_[number] = root;
  }
  return roots_[number];
}

}  // namespace zelk
