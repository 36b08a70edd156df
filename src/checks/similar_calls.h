// Which calls are similar (CallsAreSimilar) to the own root call of the log
// under check, found out once per call number and log: the cross check asks
// it of every entry near each QSO in the other logs, mostly of the same few
// calls again and again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logs/call_table.h"
#include "text/callsign.h"

namespace zelk {

class SimilarCalls {
 public:
  // Starts the answers for another own root call.
  void Begin(std::string_view own_root);
  // `calls` a CallTable or CallTexts.
  template <class Calls>
  bool Similar(const Calls& calls, uint32_t number) {
    if (asked_.size() <= number) {
      asked_.resize(calls.Size(), 0);
      similar_.resize(calls.Size(), false);
    }
    if (asked_[number] != generation_) {
      asked_[number] = generation_;
      similar_[number] = CallsAreSimilar(calls.Text(number), own_root_);
    }
    return similar_[number];
  }

 private:
  std::string own_root_;
  uint32_t generation_ = 0;
  std::vector<uint32_t> asked_;  // by call number: the generation it was asked in
  std::vector<bool> similar_;
};

}  // namespace zelk
