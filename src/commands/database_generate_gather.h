// What command G's gathering knows of each root call during a run, by its
// number in the program's call table, so that each QSO's worked call is
// looked up by number instead of by text: whether the database holds it
// (asked again only after the database changed, and never again once it
// holds it), whether it is a known bad call (the bad-call list does not
// change while G runs), and whether the batch being gathered has it.
#pragma once

#include <cstdint>
#include <vector>

#include "database/candidate_list.h"
#include "logs/call_table.h"
#include "program.h"

namespace zelk {

struct CandidateGather {
  static constexpr uint64_t kUnknown = UINT64_MAX;
  // By root number: the database version at which the database was found
  // to lack the call, kHeld once it holds it, kUnknown before it was asked.
  static constexpr uint64_t kHeld = UINT64_MAX - 1;
  std::vector<uint64_t> database;
  std::vector<int8_t> bad;  // by root number: -1 not asked yet, else 0 or 1
  // By root number: the number of the root call cut to the batch's call
  // length, kNoNumber until asked.
  static constexpr uint32_t kNoNumber = UINT32_MAX;
  std::vector<uint32_t> stored;
  // The batch: the numbers of its calls (cut) as they came, and by number
  // the batch that has it (1 + the count of batches taken before).
  std::vector<uint32_t> batch;
  std::vector<uint64_t> in_batch;
  uint64_t batches_taken = 0;
  // The database as the answers above know it: its version and size. A
  // change other than entries added (which never take a call away) makes
  // every answer be asked again.
  uint64_t database_version = 0;
  size_t database_size = 0;
};

// DatabaseLookupOfRoot of the root call numbered `root` has an entry.
bool GatheredRootInDatabase(Program& p, CandidateGather& g, uint32_t root);
// IsBadRoot of the root call numbered `root`.
bool GatheredRootIsBad(Program& p, CandidateGather& g, uint32_t root);
// Adds the root call numbered `root`, cut, to the batch; false when the
// batch has that text already.
bool AddRootToBatch(CallTable& calls, CandidateGather& g, uint32_t root);
// Fills `list` with the batch's calls in sorted order and starts a new batch.
void TakeBatch(const CallTable& calls, CandidateGather& g, CandidateList& list);

}  // namespace zelk
