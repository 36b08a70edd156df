/*
 * Works out, before a log's checks run, what they will look up for each of its QSOs. ReadBatchLogs
 * comes first: it gathers the logs, their indexes and the call numbers, and FindFacts then stores
 * the facts of each call and root under its number. PrepareLog only reads that batch, so several
 * threads can share it; what they pass around is the SimilarCalls memories, through the locked
 * pool. The last three functions hand the results to the checks, and return null when the log, the
 * database version, the position, the own root or the other log does not match.
 */
#include "checks/prepared_log.h"

#include "checks/dupe_check.h"
#include "checks/possible_call_index.h"
#include "checks/possible_calls.h"
#include "checks/program.h"
#include "checks/root_lookups.h"
#include "database/call_database.h"
#include "logs/binary_log_cache.h"
#include "platform/exit.h"
#include "platform/ordered_work.h"
#include "platform/working_files.h"
#include "reference/country_lookup.h"
#include "reference/unstable_calls.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

namespace {

// The piece count is rounded up: 10000 calls make (10000 + 4095) / 4096 = 3 pieces, starting at 0,
// 4096 and 8192, the last one ending at 9999.
constexpr uint32_t kFactsPerPiece = 4096;

// The root facts of every root number and the country of every call
// number, worked out in pieces on the threads; the dupe calls are numbered
// in piece order on the program's thread.
void FindFacts(Program& p, CheckBatchLogs& batch) {
  const size_t count = batch.calls.Size();
  std::vector<bool> is_root(count, false);
  // Many calls share a root, so this marks each root number once; the costlier lookups below run
  // only for marked numbers.
  for (uint32_t root : batch.roots) is_root[root] = true;
  // Sized before the pieces run, so that each piece can be copied to its own place by number.
  batch.root_facts.resize(count);
  batch.call_countries.resize(count);
  batch.call_continents.resize(count);
  struct Facts {
    std::vector<CheckBatchLogs::RootFacts> roots;
    std::vector<int16_t> countries;
    std::vector<ContinentType> continents;
    std::vector<std::string> dupe_calls;  // of the roots, in order
  };
  std::unordered_map<std::string, uint32_t> dupe_call_numbers;
  RunInOrder<Facts>(
      p.threads, (count + kFactsPerPiece - 1) / kFactsPerPiece,
      [&](size_t piece) {
        Facts facts;
        const uint32_t first = uint32_t(piece * kFactsPerPiece);
        for (uint32_t n = first; n < count && n < first + kFactsPerPiece; ++n) {
          facts.countries.push_back(
              StandardCountry(p.reference.countries, CountryCallOf(batch.calls.Text(n))));
          facts.continents.push_back(ContinentOfCall(p.reference.countries, batch.calls.Text(n)));
          // Added even for a number that is no root, so that entry k of a piece belongs to call
          // number first + k. `dupe_calls` has no such gaps, which is why the merge below walks it
          // with an iterator of its own.
          CheckBatchLogs::RootFacts& f = facts.roots.emplace_back();
          if (!is_root[n]) continue;
          const std::string_view root = batch.calls.Text(n);
          f.database_entry = DatabaseLookupOfRoot(p, root);
          if (f.database_entry)
            f.database_country = p.reference.database.entries[size_t(*f.database_entry)].country;
          f.unstable = HoldsUnstableCall(p.reference.unstable_calls, root);
          const std::vector<uint32_t>& written = DatabaseEntriesWithCall(p.reference.database, root);
          if (!written.empty()) f.entry_as_written = int(written.front());
          const auto log = batch.by_call.find(UpperCase(CutCall(root)));
          // An empty log counts as no log: `log` stays null and PrepareLog makes no search for
          // that root.
          if (log != batch.by_call.end() && !log->second.log->records.empty()) {
            f.log = log->second.log.get();
            f.index = log->second.index;
            f.records = f.log->records.data();
          }
          facts.dupe_calls.push_back(DupeCallOfRoot(root));
        }
        return facts;
      },
      [&](size_t piece, Facts& facts) {
        const ptrdiff_t first = ptrdiff_t(piece * kFactsPerPiece);
        auto dupe_call = facts.dupe_calls.begin();
        for (size_t k = 0; k < facts.roots.size(); ++k) {
          if (!is_root[size_t(first) + k]) continue;
          // emplace keeps the number a text already has, and a new text gets the map's size before
          // it is added: texts A, B, A get 0, 1, 0. The map is shared by all pieces, so equal
          // texts in different pieces also meet in one number.
          facts.roots[k].dupe_call =
              dupe_call_numbers.emplace(std::move(*dupe_call++), dupe_call_numbers.size())
                  .first->second;
        }
        std::copy(facts.roots.begin(), facts.roots.end(), batch.root_facts.begin() + first);
        std::copy(facts.countries.begin(), facts.countries.end(),
                  batch.call_countries.begin() + first);
        std::copy(facts.continents.begin(), facts.continents.end(),
                  batch.call_continents.begin() + first);
        return true;
      });
}

}  // namespace

std::string_view CountryCallOf(std::string_view call) {
  // "W1AW/MM" (7 characters) becomes "W1AW", while "K1A/MM" (6) is too short and stays whole.
  if (call.size() > 6 && call.ends_with("/MM")) call.remove_suffix(3);
  return call;
}

// Makes a new memory only when none is free, so the pool grows to the largest number in use at
// once. One given back earlier comes as its last user left it; PrepareLog calls Begin before using
// it.
std::unique_ptr<SimilarCalls> SimilarCallsPool::Take() {
  std::lock_guard lock(mutex_);
  if (free_.empty()) return std::make_unique<SimilarCalls>();
  std::unique_ptr<SimilarCalls> similar = std::move(free_.back());
  free_.pop_back();
  return similar;
}

void SimilarCallsPool::Give(std::unique_ptr<SimilarCalls> similar) {
  std::lock_guard lock(mutex_);
  free_.push_back(std::move(similar));
}

CheckBatchLogs ReadBatchLogs(Program& p, const std::vector<std::string>& log_calls) {
  CheckBatchLogs batch;
  CallTable& calls = p.lists.indexes.Calls();
  std::vector<std::shared_ptr<const BinaryLog>> logs;
  for (const std::string& file : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    const std::string call = CallOfFileName(file);
    // When two file names give the same call, the first one listed is kept.
    if (batch.by_call.contains(call)) continue;
    try {
      std::shared_ptr<const BinaryLog> log = p.lists.cache.Kept(call);
      // When Get throws, nothing has been added to `logs` or `by_call`, so the two stay in step.
      // The index is null until MakeMissing has run for all the logs.
      logs.push_back(log ? std::move(log) : p.lists.cache.Get(p.fs, call));
      batch.by_call.emplace(call, CheckBatchLogs::Log{logs.back(), nullptr});
    } catch (const IoFailure&) {
      // Unreadable now: the check that loads it says so in its turn.
    }
  }
  p.lists.indexes.MakeMissing(logs, p.threads);
  for (auto& [call, log] : batch.by_call) log.index = &p.lists.indexes.Get(log.log);
  for (const std::string& call : log_calls) {
    const std::string root = RootCall(call);
    batch.root_numbers.emplace(root, calls.Number(root));
  }
  // Every number's root call, the roots' own numbers given first.
  for (uint32_t n = 0; n < calls.Size(); ++n) calls.RootNumber(n);
  batch.roots.resize(calls.Size());
  for (uint32_t n = 0; n < calls.Size(); ++n) batch.roots[n] = calls.RootNumber(n);
  batch.calls = calls.TextsSoFar();
  // Needs `by_call` with its indexes, `roots` and `calls` complete.
  FindFacts(p, batch);
  batch.database_version = p.reference.database.version;
  batch.unstable_version = p.reference.unstable_calls.version;
  batch.possible_calls = &CurrentPossibleCallIndex(p.scratch.possible_calls, p.reference.database);
  // Whether this is set decides later if PrepareLog fills `found` and `verdict_columns`.
  if (p.fs.DirectoryExists(kVerdictDirectory)) batch.verdict_dates = p.dates;
  return batch;
}

PreparedLog PrepareLog(const CheckBatchLogs& batch, SimilarCallsPool& pool,
                       std::string_view log_call) {
  PreparedLog prepared;
  const auto own = batch.by_call.find(UpperCase(CutCall(log_call)));
  if (own == batch.by_call.end()) return prepared;
  prepared.own_root = RootCall(log_call);
  const auto number = batch.root_numbers.find(prepared.own_root);
  // Returns a fresh value because `own_root` is already set in `prepared`. In both early returns
  // `own` stays null, which PreparedForQSOList takes as nothing made ahead.
  if (number == batch.root_numbers.end()) return {};
  prepared.own = own->second.log;
  prepared.database_version = batch.database_version;
  prepared.unstable_version = batch.unstable_version;
  prepared.possible_calls = batch.possible_calls;
  std::unique_ptr<SimilarCalls> similar = pool.Take();
  similar->Begin(prepared.own_root);
  const OwnCall own_call{prepared.own_root, number->second, *similar};
  const std::vector<QSORecord>& records = prepared.own->records;
  const LogIndex& own_index = *own->second.index;
  prepared.qsos.resize(records.size());
  if (batch.verdict_dates) prepared.found.resize(records.size());
  std::vector<size_t> calls_to_read;  // QSOs whose found entry's call is still to be read
  for (size_t i = 0; i < records.size(); ++i) {
    const QSORecord& qso = records[i];
    PreparedQSO& q = prepared.qsos[i];
    // Two steps lead from a QSO to its facts: the index gives the number of the call as logged,
    // and `roots` gives its root's number. Country and continent go by the logged call, the other
    // facts by the root.
    const uint32_t root = batch.roots[own_index.calls[i]];
    q.country = batch.call_countries[own_index.calls[i]];
    q.continent = batch.call_continents[own_index.calls[i]];
    const CheckBatchLogs::RootFacts& facts = batch.root_facts[root];
    // A view and not a copy, so the text must stay in place for as long as the prepared log is
    // used.
    q.root = batch.calls.Text(root);
    q.root_number = root;
    q.database_entry = facts.database_entry;
    q.database_country = facts.database_country;
    q.unstable = facts.unstable;
    q.entry_as_written = facts.entry_as_written;
    if (!q.database_entry)
      q.possible_calls =
          FindPossibleCalls(*batch.possible_calls, qso.call, qso.received_society);
    if (!facts.log) continue;
    q.other = facts.log;
    q.search = SearchIndexedLog(*facts.index, batch.calls, qso, own_call);
    // `found` is empty when the batch has no verdict dates, and a negative position means that the
    // search found no entry.
    if (prepared.found.empty() || q.search.found < 0) continue;
    // The found entry, mostly an own call near the QSO's minute: its call
    // and minute known from what the search has just read, not from the
    // entry.
    const size_t k = size_t(q.search.found);
    FoundEntry& found = prepared.found[i];
    // SettleFindings compares this address with the entry the cross check noted, and uses the copy
    // only when they are the same.
    found.entry = facts.records + k;
    found.minute = int16_t(MinuteOfRecord(*facts.index, k, qso.minute));
    if (q.search.own_call)
      found.call.Set(prepared.own_root);
    else
      calls_to_read.push_back(i);
  }
  // The calls of the other found entries, in a pass of their own: they lie
  // all over the contest's logs, and reading them one after the other lets
  // those reads of memory overlap instead of each search waiting for one.
  for (const size_t i : calls_to_read) {
    const PreparedQSO& q = prepared.qsos[i];
    // The index is not null here: only QSOs whose root has a log get as far as `calls_to_read`.
    const uint32_t call = batch.root_facts[q.root_number].index->calls[size_t(q.search.found)];
    prepared.found[i].call = batch.calls.Text(call);
  }
  // FindDupes gets numbers in place of texts; equal numbers mean equal DupeCallOfRoot texts, so no
  // text has to be built again for each QSO.
  std::vector<uint32_t> dupe_calls(records.size());
  for (size_t i = 0; i < records.size(); ++i)
    dupe_calls[i] = batch.root_facts[batch.roots[own_index.calls[i]]].dupe_call;
  prepared.dupes = FindDupes(records, dupe_calls);
  pool.Give(std::move(similar));
  if (batch.verdict_dates)
    prepared.verdict_columns =
        std::make_shared<VerdictColumns>(MakeVerdictColumns(records, *batch.verdict_dates));
  return prepared;
}

const PreparedLog* PreparedForQSOList(const Program& p) {
  const PreparedLog* prepared = p.scratch.prepared;
  // The logs are compared by address, so a log read anew for the same call does not match. The
  // test of `own` keeps an empty result from matching a null `qso_list_log`. `unstable_version` is
  // not compared here: whoever uses `unstable` has to compare it.
  if (!prepared || !prepared->own || prepared->own != p.lists.qso_list_log ||
      prepared->database_version != p.reference.database.version)
    return nullptr;
  return prepared;
}

const PreparedQSO* PreparedAt(const Program& p, int position) {
  const PreparedLog* prepared = PreparedForQSOList(p);
  if (!prepared || position < 0 || size_t(position) >= prepared->qsos.size()) return nullptr;
  return &prepared->qsos[size_t(position)];
}

const SearchOutcome* PreparedSearch(const Program& p, int position, std::string_view own_root,
                                    const BinaryLog* other) {
  const PreparedQSO* q = PreparedAt(p, position);
  // The own root is part of the test because the search was made for that call: work made for
  // K1ABC is not given out for K1ABD, even in the same other log.
  if (!q || q->other != other || p.scratch.prepared->own_root != own_root) return nullptr;
  return &q->search;
}

}  // namespace zelk
