/*
 * Starts another log by raising the generation, which outdates the kept answers without clearing
 * them.
 */
#include "checks/similar_calls.h"

#include "text/callsign.h"

namespace zelk {

void SimilarCalls::Begin(std::string_view own_root) {
  own_root_ = own_root;
  ++generation_;
}

}  // namespace zelk
