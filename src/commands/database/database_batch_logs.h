// The binary logs that each batch of command G searches, found as loading
// each into the TargetList in directory order would find them (the same
// messages and stops), with the directory listed and the files looked at
// once per run: what a batch found stands for the next one while no change
// notice tells of a change among the binary or the Cabrillo logs. A log that
// was not current is looked at again each time, so its message comes each
// time too.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/shell/session.h"
#include "logs/binary_log.h"

namespace zelk {

struct BatchLogs {
  struct Entry {
    std::string call;
    std::shared_ptr<const BinaryLog> log;  // null: not current when last looked at
  };
  std::vector<Entry> entries;  // directory order, names beginning with "#" left out
  // The change stamps of bwr and logs when the entries were found.
  std::optional<std::pair<uint64_t, uint64_t>> stamps;
  // What the last batch loaded and searched (and the entries searched):
  // the next batch takes them as they are while the stamps stay and every
  // entry was current, instead of gathering every log's pointer again.
  std::vector<std::shared_ptr<const BinaryLog>> loads, searched;
  std::vector<size_t> searched_entries;
  bool all_current = false;
};

// Every current binary log in directory order, each written at column 1 as
// the search reaches it when it holds records (kept in `known` until the
// next call). The TargetList is left as loading them in turn leaves it.
const std::vector<std::shared_ptr<const BinaryLog>>& LoadBatchLogs(Session& p, BatchLogs& known);

}  // namespace zelk
