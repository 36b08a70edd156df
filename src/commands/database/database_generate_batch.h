// One batch of command G: every binary log searched for the candidates, then
// each candidate decided and added to the database.
#pragma once

#include <cstdint>

#include "commands/database/database_batch_logs.h"
#include "commands/database/database_generate_gather.h"
#include "commands/shell/session.h"
#include "database/candidate_list.h"
#include "database/candidate_search.h"

namespace zelk {

// What one run of command G works with.
struct GenerationRun {
  int16_t minimum_hits = 0;  // samples a candidate needs before it is added
  CandidateList candidates;  // the batch
  CandidateSearch search;    // kept from batch to batch
  BatchLogs logs;            // what the last batch found among the logs
  CandidateGather gather;    // what the gathering knows of each call
};

// Does nothing for an empty batch. Each binary log (bwr\*.bwr, directory
// order, names beginning with "#" left out) gives at most one sample per
// candidate: its first QSO with the station. Then every candidate is
// decided in list order; the ones added get a "Found info for " (cyan) or
// "Unstable info for " (red) line. In test mode each decision among two or
// more variants waits for a key, and Escape ends the program at once.
void SearchLogsForCandidates(Session& p, GenerationRun& run);

}  // namespace zelk
