// The search of the binary logs for one batch of candidates (command G).
//
// Each log gives at most one sample per candidate: its first QSO, in record
// order, whose worked call has the candidate's call as its root call. The
// batches of a run look at the same logs again and again, so each parsed log
// is gone through once per run: its first record for every root call is
// noted under that root call, and a batch takes the notes of its candidates'
// calls, in the order of the batch's logs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/candidate_list.h"
#include "logs/binary_log.h"
#include "reference/country_table.h"
#include "reference/text_index.h"

namespace zelk {

struct CandidateSearch {
  struct Sample {
    uint32_t log;     // number of the parsed log
    uint32_t record;  // its first record with the root call
  };
  // Every parsed log gone through, by number.
  std::vector<std::shared_ptr<const BinaryLog>> logs;
  std::unordered_map<const BinaryLog*, uint32_t> log_numbers;
  // Root call -> its number; samples by root number, in order of the logs'
  // numbers.
  std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> root_numbers;
  std::vector<std::vector<Sample>> samples;
};

// Counts the samples of `logs` (the batch's logs in the order they are
// searched; a log may come more than once) for every candidate of `list`,
// as searching each log in turn with CountedThisLog would.
void SampleLogs(CandidateSearch& search, CandidateList& list,
                std::span<const std::shared_ptr<const BinaryLog>> logs,
                CountryTable& countries);

}  // namespace zelk
