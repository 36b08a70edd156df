#include "checks/prepared_log.h"

#include "checks/possible_call_index.h"
#include "checks/possible_calls.h"
#include "database/call_database.h"
#include "logs/binary_log_cache.h"
#include "platform/exit.h"
#include "platform/working_files.h"
#include "program.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {

CheckBatchLogs ReadBatchLogs(Program& p, const std::vector<std::string>& log_calls) {
  CheckBatchLogs batch;
  CallTable& calls = p.lists.indexes.Calls();
  for (const std::string& file : p.fs.List(kBinaryLogDirectory, kBinaryLogPattern)) {
    const std::string call = UpperCase(CutCall(file.substr(0, file.find('.'))));
    if (batch.by_call.contains(call)) continue;
    try {
      std::shared_ptr<const BinaryLog> log = p.lists.cache.Get(p.fs, call);
      const LogIndex& index = p.lists.indexes.Get(log);
      batch.by_call.emplace(call, CheckBatchLogs::Log{std::move(log), &index});
    } catch (const IoFailure&) {
      // Unreadable now: the check that loads it says so in its turn.
    }
  }
  for (const std::string& call : log_calls) {
    const std::string root = RootCall(call);
    batch.root_numbers.emplace(root, calls.Number(root));
  }
  // Every number's root call, the roots' own numbers given first.
  for (uint32_t n = 0; n < calls.Size(); ++n) calls.RootNumber(n);
  batch.roots.resize(calls.Size());
  for (uint32_t n = 0; n < calls.Size(); ++n) batch.roots[n] = calls.RootNumber(n);
  batch.calls = calls.TextsSoFar();
  batch.database = &p.database;
  batch.database_version = p.database.version;
  batch.possible_calls = &CurrentPossibleCallIndex(p.possible_calls, p.database);
  return batch;
}

PreparedLog PrepareLog(const CheckBatchLogs& batch, std::string_view log_call) {
  PreparedLog prepared;
  const auto own = batch.by_call.find(UpperCase(CutCall(log_call)));
  if (own == batch.by_call.end()) return prepared;
  prepared.own_root = RootCall(log_call);
  const auto number = batch.root_numbers.find(prepared.own_root);
  if (number == batch.root_numbers.end()) return {};
  prepared.own = own->second.log;
  prepared.database_version = batch.database_version;
  prepared.possible_calls = batch.possible_calls;
  SimilarCalls similar;
  similar.Begin(prepared.own_root);
  const OwnCall own_call{prepared.own_root, number->second, similar};
  const std::vector<QSORecord>& records = prepared.own->records;
  const LogIndex& own_index = *own->second.index;
  prepared.qsos.resize(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const QSORecord& qso = records[i];
    PreparedQSO& q = prepared.qsos[i];
    q.root = batch.calls.Text(batch.roots[own_index.calls[i]]);
    const std::vector<uint32_t>& entries =
        DatabaseEntriesWithCall(*batch.database, UpperCase(q.root));
    if (!entries.empty()) {
      q.database_entry = int(entries.front());
    } else {
      q.possible_calls =
          FindPossibleCalls(*batch.possible_calls, qso.call, qso.received_society);
    }
    const auto other = batch.by_call.find(UpperCase(CutCall(q.root)));
    if (other == batch.by_call.end() || other->second.log->records.empty()) continue;
    const BinaryLog& log = *other->second.log;
    q.other = &log;
    q.search = SearchIndexedLog(log.records, *other->second.index, batch.calls, qso, own_call);
  }
  return prepared;
}

const PreparedQSO* PreparedAt(const Program& p, int position) {
  const PreparedLog* prepared = p.prepared;
  if (!prepared || !prepared->own || prepared->own.get() != p.lists.qso_list_source ||
      prepared->database_version != p.database.version || position < 0 ||
      size_t(position) >= prepared->qsos.size())
    return nullptr;
  return &prepared->qsos[size_t(position)];
}

const SearchOutcome* PreparedSearch(const Program& p, int position, std::string_view own_root,
                                    const BinaryLog* other) {
  const PreparedQSO* q = PreparedAt(p, position);
  if (!q || q->other != other || p.prepared->own_root != own_root) return nullptr;
  return &q->search;
}

}  // namespace zelk
