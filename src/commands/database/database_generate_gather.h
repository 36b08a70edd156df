// What command G's gathering knows of each root call during a run, by its
// number in the program's call table, so that each QSO's worked call is
// looked up by number instead of by text: whether the database holds it
// (the calls of the database's entries kept by number, the entries added
// since noted at each ask), whether it is a known bad call (the bad-call
// list does not change while G runs), and whether the batch being gathered
// has it.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/shell/session.h"
#include "database/candidate_list.h"
#include "logs/call_table.h"

namespace zelk {

struct CandidateGather {
  // By call number: whether an entry of the database has that call.
  std::vector<uint8_t> held;
  // By root number: the number of the upper-cased root call (the text the
  // database is asked for), kNoNumber until asked.
  static constexpr uint32_t kNoNumber = UINT32_MAX;
  std::vector<uint32_t> asked_as;
  // The database as `held` knows it: its version and size. A change other
  // than entries added makes `held` be worked out afresh.
  uint64_t database_version = 0;
  size_t database_size = 0;

  std::vector<int8_t> bad;  // by root number: -1 not asked yet, else 0 or 1
  // By root number: the number of the root call cut to the batch's call
  // length, kNoNumber until asked.
  std::vector<uint32_t> stored;
  // The batch: the numbers of its calls (cut) as they came, and by number
  // the batch that has it (1 + the count of batches taken before).
  std::vector<uint32_t> batch;
  std::vector<uint64_t> in_batch;
  uint64_t batches_taken = 0;
};

// DatabaseLookupOfRoot of the root call numbered `root` has an entry.
bool GatheredRootInDatabase(Session& p, CandidateGather& g, uint32_t root);
// IsBadRoot of the root call numbered `root`.
bool GatheredRootIsBad(Session& p, CandidateGather& g, uint32_t root);
// Adds the root call numbered `root`, cut, to the batch; false when the
// batch has that text already.
bool AddRootToBatch(CallTable& calls, CandidateGather& g, uint32_t root);
// Fills `list` with the batch's calls in sorted order and starts a new batch.
void TakeBatch(const CallTable& calls, CandidateGather& g, CandidateList& list);

}  // namespace zelk
