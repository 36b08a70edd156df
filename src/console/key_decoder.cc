#include "console/key_decoder.h"

#include <cstdlib>

namespace zelk {
namespace {

constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;
constexpr int kHome = 71, kEnd = 79, kPageUp = 73, kPageDown = 81;
constexpr int kInsert = 82, kDelete = 83, kF1 = 59, kF6 = 64, kF11 = 133, kF12 = 134;
constexpr int kShiftTab = 15;

// The code of a letter final byte shared by CSI and SS3 forms, or 0.
int LetterKey(unsigned char final_byte) {
  switch (final_byte) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': return kF1;
    case 'Q': return kF1 + 1;
    case 'R': return kF1 + 2;
    case 'S': return kF1 + 3;
    default: return 0;
  }
}

// The code of ESC [ n ~, or 0.
int TildeKey(int n) {
  switch (n) {
    case 1: case 7: return kHome;
    case 2: return kInsert;
    case 3: return kDelete;
    case 4: case 8: return kEnd;
    case 5: return kPageUp;
    case 6: return kPageDown;
    case 11: case 12: case 13: case 14: case 15: return kF1 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return kF6 + (n - 17);
    case 23: return kF11;
    case 24: return kF12;
    default: return 0;
  }
}

}  // namespace

void KeyDecoder::Ground(unsigned char byte) {
  switch (byte) {
    case 27: state_ = State::kEscape; return;
    case 10: case 13: keys_.push_back(13); return;
    case 8: case 127: keys_.push_back(8); return;
    case 0: Extended(3); return;  // Ctrl-@ as on the PC
    default: keys_.push_back(byte); return;
  }
}

void KeyDecoder::Feed(unsigned char byte) {
  switch (state_) {
    case State::kGround:
      Ground(byte);
      return;
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kCsi;
        params_.clear();
      } else if (byte == 'O') {
        state_ = State::kSs3;
      } else {
        // Escape alone, then the byte as itself (which may start anew).
        keys_.push_back(27);
        state_ = State::kGround;
        Ground(byte);
      }
      return;
    case State::kCsi:
      if (params_.empty() && byte == '[') {  // Linux console F1-F5: ESC [ [ A..E
        state_ = State::kLinuxF;
      } else if (byte >= 0x20 && byte <= 0x3f) {
        params_ += char(byte);
        if (params_.size() > kMaxSequence) state_ = State::kDiscard;  // dropped
      } else if (byte >= 0x40 && byte <= 0x7e) {
        state_ = State::kGround;
        FinishCsi(byte);
      } else {
        state_ = State::kGround;  // broken sequence dropped; the byte is a key
        Ground(byte);
      }
      return;
    case State::kSs3:
      state_ = State::kGround;
      if (byte < 0x20 || byte == 0x7f) Ground(byte);  // broken: the byte is a key
      else FinishSs3(byte);
      return;
    case State::kDiscard:  // the rest of an overlong sequence
      if (byte >= 0x20 && byte <= 0x3f) return;
      state_ = State::kGround;
      if (byte < 0x40 || byte > 0x7e) Ground(byte);
      return;
    case State::kLinuxF:
      state_ = State::kGround;
      if (byte >= 'A' && byte <= 'E') Extended(kF1 + (byte - 'A'));
      else if (byte < 0x20 || byte == 0x7f) Ground(byte);
      return;
  }
}

void KeyDecoder::FinishCsi(unsigned char final_byte) {
  if (final_byte == '~') {
    // Only plain digits and ';' belong to key sequences.
    if (params_.empty() || params_.find_first_not_of("0123456789;") != std::string::npos)
      return;
    int code = TildeKey(std::atoi(params_.c_str()));
    if (code) Extended(code);
    return;
  }
  if (!params_.empty() && params_.find_first_not_of("0123456789;") != std::string::npos)
    return;  // private sequences (ESC [ ? ...) are no keys
  if (final_byte == 'Z') {
    Extended(kShiftTab);
    return;
  }
  if (int code = LetterKey(final_byte)) Extended(code);
}

void KeyDecoder::FinishSs3(unsigned char final_byte) {
  if (final_byte == 'M') {  // keypad Enter in application mode
    keys_.push_back(13);
    return;
  }
  if (int code = LetterKey(final_byte)) Extended(code);
}

void KeyDecoder::TimedOut() {
  if (state_ == State::kEscape) keys_.push_back(27);
  state_ = State::kGround;  // an unfinished sequence is dropped
  params_.clear();
}

int KeyDecoder::NextKey() {
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace zelk
