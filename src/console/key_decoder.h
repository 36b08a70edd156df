// Turns the bytes a terminal sends into PC keys. Pure: no input, no clock.
// The caller feeds bytes and, when Waiting() and no byte came within
// kEscapeWaitMs, calls TimedOut(). Keys come out of NextKey().
//
//   CR or LF -> 13; 127 or 8 -> 8; NUL (Ctrl-@) -> 0,3;
//   ESC alone (not followed in time by '[' or 'O') -> 27;
//   arrows ESC [ A/B/D/C or ESC O A/B/D/C -> 0,72 / 0,80 / 0,75 / 0,77;
//   Home 0,71, End 0,79, PgUp 0,73, PgDn 0,81, Insert 0,82, Delete 0,83
//   (ESC [ H/F, ESC O H/F, ESC [ 1~ .. 8~);
//   F1-F10 0,59..0,68 (ESC O P..S, ESC [ P..S, ESC [ [ A..E, ESC [ 11~..21~),
//   F11 0,133, F12 0,134 (ESC [ 23~, 24~); Shift-Tab 0,15 (ESC [ Z).
// Modifier parameters (ESC [ 1;5A) are ignored; unknown sequences dropped.
// Every other byte is itself.
#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace zelk {

class KeyDecoder {
 public:
  static constexpr int kEscapeWaitMs = 50;
  static constexpr size_t kMaxSequence = 32;

  void Feed(unsigned char byte);
  void Feed(std::string_view bytes) {
    for (char c : bytes) Feed(static_cast<unsigned char>(c));
  }
  // A sequence has begun and is not complete: wait for more bytes, at most
  // kEscapeWaitMs, then call TimedOut().
  bool Waiting() const { return state_ != State::kGround; }
  // No byte came in time: a lone ESC is Escape; a broken sequence is dropped.
  void TimedOut();

  bool HasKey() const { return !keys_.empty(); }
  int NextKey();  // precondition: HasKey()

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kLinuxF, kDiscard };
  void Extended(int code) {
    keys_.push_back(0);
    keys_.push_back(code);
  }
  void Ground(unsigned char byte);
  void FinishCsi(unsigned char final_byte);
  void FinishSs3(unsigned char final_byte);

  State state_ = State::kGround;
  std::string params_;  // CSI parameter and intermediate bytes
  std::deque<int> keys_;
};

}  // namespace zelk
