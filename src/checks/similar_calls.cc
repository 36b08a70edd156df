#include "checks/similar_calls.h"

#include "text/callsign.h"

namespace zelk {

void SimilarCalls::Begin(std::string_view own_root) {
  own_root_ = own_root;
  ++generation_;
}

bool SimilarCalls::Similar(const CallTable& calls, uint32_t number) {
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

}  // namespace zelk
