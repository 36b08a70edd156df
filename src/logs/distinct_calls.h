// The distinct calls of a log's records, found without a call table, so
// that any thread may work them out before the program's thread numbers
// only those.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "logs/qso_record.h"

namespace zelk {

struct LogCalls {
  std::vector<uint32_t> first_records;  // of each distinct call, ascending
  std::vector<uint32_t> of_record;      // each record's call, an index into first_records
  std::vector<uint32_t> hashes;         // CallTable::HashOf of each distinct call
};

LogCalls DistinctCalls(std::span<const QSORecord> records);

}  // namespace zelk
