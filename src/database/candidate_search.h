// The search of the binary logs for one batch of candidates (command G).
//
// Each log gives at most one sample per candidate: its first QSO, in record
// order, whose worked call has the candidate's call as its root call. The
// batches of a run look at the same logs again and again, so each parsed log
// is gone through once per run: the root call of every record is numbered
// (the program's call table) and the log's first record for every root call
// is noted under that number; a batch takes the notes of its candidates'
// calls, in the order of the batch's logs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "database/candidate_list.h"
#include "logs/binary_log.h"
#include "logs/call_table.h"
#include "logs/distinct_calls.h"
#include "reference/country_table.h"

namespace zelk {

struct CandidateSearch {
  // What a batch needs of a sample, kept with the note so that the batch
  // need not go back to the log's records.
  struct Sample {
    uint32_t log;     // number of the parsed log
    uint32_t record;  // its first record with the root call
    uint32_t country_call;  // the number of the record's SampleCountryCall
    int8_t zone;            // the record's received zone and society
    ShortText<6> society;
  };
  struct Log {
    std::shared_ptr<const BinaryLog> log;
    std::vector<uint32_t> roots;  // the root call's number of each record
  };
  // Every parsed log gone through, by number.
  std::vector<Log> logs;
  std::unordered_map<const BinaryLog*, uint32_t> log_numbers;
  // The samples as the logs are noted, log after log, each with the number
  // of its root call: appended in order, so noting a log touches no memory
  // of other calls; a batch that needs them groups them first.
  std::vector<Sample> noted;
  std::vector<uint32_t> noted_roots;
  // The samples grouped by the call number of the root call, each root's in
  // order of the logs' numbers: those of root r are grouped[group_starts[r]]
  // up to grouped[group_starts[r + 1]].
  std::vector<Sample> grouped;
  std::vector<uint32_t> group_starts{0};
  // StandardCountry by call number, once asked.
  std::vector<int16_t> countries;
  // The logs of the last batch (parsed logs the search holds) and their
  // numbers.
  struct Batch {
    std::vector<const BinaryLog*> logs;
    std::vector<uint32_t> numbers;
  };
  Batch last_batch;
};

// The number of `log`, gone through (roots numbered, first records noted)
// when it is new to the search; `distinct` is DistinctCalls of the log,
// worked out here when not given.
uint32_t NoteLog(CandidateSearch& search, CallTable& calls,
                 const std::shared_ptr<const BinaryLog>& log, const LogCalls* distinct = nullptr);

// Counts the samples of `logs` (the batch's logs in the order they are
// searched; a log may come more than once) for every candidate of `list`,
// as searching each log in turn, a candidate counted once per log, would.
// The country table is left as those lookups in turn leave it, each call's
// country worked out once per run.
// Logs new to the search have their distinct calls worked out on `threads`
// threads.
void SampleLogs(CandidateSearch& search, CallTable& calls, CandidateList& list,
                std::span<const std::shared_ptr<const BinaryLog>> logs,
                CountryTable& countries, int threads = 1);

}  // namespace zelk
