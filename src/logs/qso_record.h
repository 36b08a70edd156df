// One QSO as every list, binary log and reverse log holds it.
//
// On disk a record is 39 bytes, little-endian, texts as a length byte and
// their capacity of characters (unused bytes written as 0):
//   Band 1, Mode 1, Frequency 4, Minute 2, Call 1+12, SentZone 1,
//   SentSociety 1+6, ReceivedZone 1, ReceivedSociety 1+6, Status 1,
//   QSOPoints 1.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text/bands.h"

namespace zelk {

// A text of at most N characters kept inline, as the records store it.
template <size_t N>
class ShortText {
 public:
  ShortText() = default;
  ShortText(std::string_view text) { Set(text); }  // cut to N characters
  void Set(std::string_view text) {
    size_ = uint8_t(text.size() < N ? text.size() : N);
    std::memcpy(data_, text.data(), size_);
  }
  std::string_view view() const { return {data_, size_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  static constexpr size_t capacity() { return N; }
  bool operator==(const ShortText& o) const { return view() == o.view(); }
  bool operator==(std::string_view o) const { return view() == o; }

 private:
  uint8_t size_ = 0;
  char data_[N] = {};
};

enum class QSOStatus : uint8_t {
  QSOValid = 0,
  QSODupe = 1,
  QSOBadExchange = 3,
  QSOBadCall = 4,
  QSONotInLog = 5,
};

struct QSORecord {
  BandType band = BandType::NoBand;
  ModeType mode = ModeType::NoMode;
  int32_t frequency = 0;
  int16_t minute = -1;          // minutes from 12:00 UTC of day 0; -1 unknown
  ShortText<12> call;           // the call worked, as logged
  int8_t sent_zone = -1;        // sent exchange when it was a number
  ShortText<6> sent_society;    // sent exchange otherwise
  int8_t received_zone = -1;
  ShortText<6> received_society;
  QSOStatus status = QSOStatus::QSOValid;
  uint8_t qso_points = 0;
};

constexpr size_t kQSORecordSize = 39;

}  // namespace zelk
