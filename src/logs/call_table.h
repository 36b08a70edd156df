// Call texts by number, so that the checks compare calls and look them up
// by a number instead of by text. A number, once given, keeps its text for
// the whole run of the program.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The texts of the numbers a call table had given at one moment: what the
// threads of a batch read while the table itself may grow on the program's
// thread (a table's texts never move, so the views stay good).
class CallTexts {
 public:
  explicit CallTexts(std::vector<std::string_view> texts) : texts_(std::move(texts)) {}
  CallTexts() = default;
  std::string_view Text(uint32_t number) const { return texts_[number]; }
  size_t Size() const { return texts_.size(); }

 private:
  std::vector<std::string_view> texts_;
};

class CallTable {
 public:
  // The number of `call` (as it is, no case change), given when new.
  uint32_t Number(std::string_view call);
  // The same for a call whose HashOf was worked out already (on another
  // thread, say).
  uint32_t Number(std::string_view call, uint32_t hash);
  static uint32_t HashOf(std::string_view call);
  // The number of `call` when it has one, without giving one.
  std::optional<uint32_t> Find(std::string_view call) const;
  // The number of the root call (RootCall) of the call numbered `number`.
  uint32_t RootNumber(uint32_t number);
  std::string_view Text(uint32_t number) const { return texts_[number]; }
  // RootCall of `call`, worked out once per call text.
  std::string_view RootOf(std::string_view call) { return Text(RootNumber(Number(call))); }
  size_t Size() const { return texts_.size(); }
  CallTexts TextsSoFar() const { return CallTexts({texts_.begin(), texts_.end()}); }

 private:
  // The slot of `call` in slots_: the one holding its number, or the empty
  // one where it would go.
  size_t SlotOf(std::string_view call, uint32_t hash) const;
  static uint32_t NumberIn(uint64_t held) { return uint32_t(held) - 1; }
  void Grow();

  // An open-addressing table over the numbers (a power of two long, at most
  // half full): one array, not a node per call, as every QSO of every log
  // asks it. A slot holds the text's hash in its high half and number + 1 in
  // its low half (0 for an empty slot), so that a probe reads the text only
  // when the hashes agree.
  std::vector<uint64_t> slots_;
  std::deque<std::string> texts_;  // a deque: the texts stay in place
  std::vector<uint32_t> roots_;    // by number; kUnknown until asked for
  static constexpr uint32_t kUnknown = UINT32_MAX;
};

}  // namespace zelk
