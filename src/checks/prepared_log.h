// The per-QSO work of the checks made ahead, on the other threads of a batch.
//
// What the checks look up for a QSO of the log under check (its root call,
// its database entry, the possible calls of a call not in the database, its
// search in the worked station's log) depends only on the logs, the database
// and the own root call, all fixed while the batch runs. What the checks do
// with it (the bad-call list as later logs see it, the messages of the other
// logs' loads, statuses, report lines, key waits) stays on the program's
// thread, in order. So a thread may work out a later log's QSOs while the
// program checks the log before; a check takes a result made ahead only when
// it was made on the very data it would use itself: the log in the QSOList,
// the database as it stands, the other log that LoadOtherLog gave. Anything
// else (a log converted during the batch, another log outside it) is worked
// out on the spot as before.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "checks/qso_findings.h"
#include "checks/qso_in_other_log.h"
#include "checks/verdict_columns.h"
#include "logs/binary_log.h"
#include "logs/call_table.h"
#include "logs/log_index.h"
#include "reference/country_table.h"

namespace zelk {

struct Program;
struct PossibleCallIndex;

// What the threads read, taken on the program's thread when the batch starts
// and not changed after: every binary log of bwr\ that could be read, with
// its index, the texts and root calls of the call numbers, the database and
// its possible-call index (and DATEFILE for the verdict tables).
struct CheckBatchLogs {
  struct Log {
    std::shared_ptr<const BinaryLog> log;
    const LogIndex* index = nullptr;  // kept by the program's index cache
  };
  std::unordered_map<std::string, Log> by_call;  // upper-cased, as files match
  std::unordered_map<std::string, uint32_t> root_numbers;  // own root calls
  CallTexts calls;
  std::vector<uint32_t> roots;  // the root call's number of each call number
  // What the checks look up for a root call, by its number (set for the
  // numbers that are some call's root).
  struct RootFacts {
    std::optional<int> database_entry;    // DatabaseLookupOfRoot
    int16_t database_country = 0;         // that entry's country
    bool unstable = false;                // on the unstable-call list
    std::optional<int> entry_as_written;  // the exchange check's lookup (no case change)
    // Its binary log and that log's index, if read and not empty, and the
    // log's records (read here, where the log is in hand, so that a QSO's
    // found entry is not one more look into memory far away).
    const BinaryLog* log = nullptr;
    const LogIndex* index = nullptr;
    const QSORecord* records = nullptr;
    uint32_t dupe_call = 0;  // DupeCallOfRoot, numbered: equal texts, equal numbers
  };
  std::vector<RootFacts> root_facts;
  // StandardCountry of each call number's text as the callsign check asks
  // it (CountryCallOf).
  std::vector<int16_t> call_countries;
  // The continent of each call number's text (the QSO points' GetContinent).
  std::vector<ContinentType> call_continents;
  uint64_t database_version = 0;
  uint64_t unstable_version = 0;
  const PossibleCallIndex* possible_calls = nullptr;
  // DATEFILE, when verdicts\ exists as the batch starts: the fixed columns
  // of the logs' verdict tables are made ahead too.
  std::optional<DateTable> verdict_dates;
};

struct PreparedQSO {
  std::string_view root;    // RootOfCall of the call (a call table text)
  uint32_t root_number = 0;  // its number in the call table
  std::optional<int> database_entry;  // DatabaseLookupOfRoot of the root
  int16_t database_country = 0;       // that entry's country
  bool unstable = false;  // the root call on the unstable-call list (of unstable_version)
  std::optional<int> entry_as_written;  // the exchange check's entry of the root
  int16_t country = 0;  // StandardCountry of CountryCallOf the call
  ContinentType continent = ContinentType::UnknownContinent;  // GetContinent of the call
  std::vector<int32_t> possible_calls;  // FindPossibleCalls, when not in the database
  const BinaryLog* other = nullptr;  // the worked station's log searched, if any
  SearchOutcome search;
};

// The work made ahead for one log under check, by QSO position.
struct PreparedLog {
  std::shared_ptr<const BinaryLog> own;
  std::string own_root;
  uint64_t database_version = 0;
  uint64_t unstable_version = 0;
  const PossibleCallIndex* possible_calls = nullptr;
  std::vector<PreparedQSO> qsos;
  std::optional<std::vector<bool>> dupes;  // FindDupes
  // When the batch has verdict_dates: the tables' fixed columns, and the
  // entries the searches found (by QSO position), for SettleFindings.
  std::shared_ptr<const VerdictColumns> verdict_columns;
  std::vector<FoundEntry> found;
};

// The call whose country the callsign check compares with the database's:
// a maritime mobile call (longer than 6) without its "/MM".
std::string_view CountryCallOf(std::string_view call);

// Reads what the threads need, silently: a log that cannot be read now is
// left out (its own load, in turn, says why). A log the program keeps
// parsed is taken without a look at its files: work made on a log that is
// no longer current is not used. `log_calls` are the calls of the logs the
// batch will check.
CheckBatchLogs ReadBatchLogs(Program& p, const std::vector<std::string>& log_calls);

// The memories of similar calls that the threads use in turn: each is as
// large as the call table, too large to make again for every log.
class SimilarCallsPool {
 public:
  std::unique_ptr<SimilarCalls> Take();
  void Give(std::unique_ptr<SimilarCalls> similar);

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<SimilarCalls>> free_;
};

// Any thread: the work of every QSO of `log_call`'s log (none when the batch
// did not read it).
PreparedLog PrepareLog(const CheckBatchLogs& batch, SimilarCallsPool& pool,
                       std::string_view log_call);

// p.prepared when it was made on the log in the QSOList and the database as
// it stands; else null.
const PreparedLog* PreparedForQSOList(const Program& p);

// The work made ahead for the QSO at `position` of the QSOList (p.prepared),
// when it was made on the log there and the database as it stands; else null.
const PreparedQSO* PreparedAt(const Program& p, int position);

// The search made ahead for that QSO in `other`, by the own root `own_root`;
// null when there is none made on these very logs.
const SearchOutcome* PreparedSearch(const Program& p, int position, std::string_view own_root,
                                    const BinaryLog* other);

}  // namespace zelk
