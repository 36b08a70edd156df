// The search of the binary logs for one batch of candidates (command G).
//
// Each log gives at most one sample per candidate: its first QSO, in record
// order, whose worked call has the candidate's call as its root call. The
// logs are searched again for every batch of 1100 candidates, so the root
// call of every QSO is worked out once per run: each log keeps the number
// of each record's root call, and a batch maps those numbers to its
// candidates. A log's numbers are used only while its records hold the same
// worked calls as when they were made.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/candidate_list.h"
#include "logs/qso_record.h"
#include "reference/country_table.h"
#include "reference/text_index.h"

namespace zelk {

struct CandidateSearch {
  struct LogRoots {
    std::vector<ShortText<12>> calls;  // the worked call of each record
    std::vector<uint32_t> roots;       // the number of its root call
  };
  // Root call -> its number.
  std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>> root_numbers;
  std::unordered_map<std::string, LogRoots> logs;  // by log call
  // Root call number -> index in the batch's candidate list, or -1.
  std::vector<int> candidate_of_root;
};

// Maps the root numbers to the candidates of a new batch.
void BeginBatch(CandidateSearch& search, const CandidateList& list);

// Counts the log's samples for the batch begun last (the list must be the
// one given to BeginBatch); CountedThisLog marks the candidates it has
// counted.
void SampleLog(CandidateSearch& search, CandidateList& list, std::string_view log_call,
               std::span<const QSORecord> records, CountryTable& countries);

}  // namespace zelk
