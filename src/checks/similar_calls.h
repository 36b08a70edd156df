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

namespace zelk {

class SimilarCalls {
 public:
  // Starts the answers for another own root call.
  void Begin(std::string_view own_root);
  bool Similar(const CallTable& calls, uint32_t number);

 private:
  std::string own_root_;
  uint32_t generation_ = 0;
  std::vector<uint32_t> asked_;  // by call number: the generation it was asked in
  std::vector<bool> similar_;
};

}  // namespace zelk
