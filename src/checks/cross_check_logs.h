// The other logs one cross check run looks at, taken from the parsed-log
// cache without copying each into the TargetList.
//
// Reloading the TargetList for every QSO copies the other station's whole
// log each time (thousands of entries for the big stations, for most QSOs of
// a contest). The run searches the cached records instead and writes the
// TargetList once at the end, exactly as the repeated loads would have left
// it: the last log's count, category and entries, and beyond its count the
// entries of the earlier, longer logs that no later load overwrote.
//
// The run also remembers which binary logs it found current or missing: it
// converts nothing, so those answers stand until the operator could act, at
// a key wait (ForgetFreshness). A log found out of date is asked about again
// each time, so its message comes each time too. A batch of checks keeps one
// CrossCheckLogs for all its logs: between the cross checks only loading the
// next log under check can change a binary log, its own (ForgetLogFreshness),
// and every key wait of the batch forgets the rest.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "checks/similar_calls.h"
#include "logs/binary_log.h"
#include "logs/log_index.h"
#include "logs/qso_record.h"

namespace zelk {

struct Program;

struct CrossCheckLogs {
  // A log as a load takes it: the entry that owns it (of `known`, or of
  // `kept` once the entry is forgotten), and what a cross check reads of it
  // at once. A load per QSO then copies no shared pointer (whose count the
  // other threads' reads of the log would share a cache line with) and
  // reads nothing of the log itself.
  struct Load {
    const std::shared_ptr<const BinaryLog>* owner = nullptr;
    const BinaryLog* log = nullptr;
    std::span<const QSORecord> records;
  };
  // Loads whose entries still stand, oldest first; each holds fewer records
  // than the one before, so entry k of the list comes from the newest load
  // holding more than k records.
  std::vector<Load> loads;
  std::deque<std::shared_ptr<const BinaryLog>> kept;
  // A call (upper-cased, as file names match) whose binary log was found
  // current, or found missing (log null), and the call table's numbers
  // noted for it (in current_by_number), to forget them with it. One entry
  // per call: the first look for a call is one look-up, not one in each of
  // several tables.
  struct Known {
    std::shared_ptr<const BinaryLog> log;
    std::vector<uint32_t> numbers;
  };
  std::unordered_map<std::string, Known> known;
  // The loads of the entries of `known` by the call table's number of the
  // call asked about, so that a call need not be upper-cased and looked up
  // again (owner null: not noted; log null: missing).
  std::vector<Load> current_by_number;
  // How many times ForgetFreshness ran: what else a batch keeps only until
  // the next key wait (the report texts) goes when it changes.
  uint64_t forgets = 0;
  // Which calls are similar to the own root call of the log under check.
  SimilarCalls similar;
};

// As LoadLogIntoTargetArray (same freshness test, messages and stops, same
// result), but the log goes into `logs` instead of the TargetList. `number`,
// when given, is the call table's number of `call`.
inline constexpr uint32_t kNoCallNumber = UINT32_MAX;
bool LoadOtherLog(Program& p, CrossCheckLogs& logs, std::string_view call,
                  uint32_t number = kNoCallNumber);

// Drops what the run remembers about the files.
void ForgetFreshness(CrossCheckLogs& logs);

// Drops what the run remembers about the files of `call`.
void ForgetLogFreshness(CrossCheckLogs& logs, std::string_view call);

// The records of the log loaded last (empty before any load).
std::span<const QSORecord> LastLoadedLog(const CrossCheckLogs& logs);

// The compact index of the log loaded last (there must be one).
const LogIndex& LastLoadedIndex(Program& p, const CrossCheckLogs& logs);

// Writes what the loads leave into the TargetList and empties `logs`.
void SettleTargetList(Program& p, CrossCheckLogs& logs);

}  // namespace zelk
