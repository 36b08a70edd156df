/*
 * Answers a gathering run's questions about worked calls from tables indexed by call number, so
 * that a root's text is worked on only at its first ask. A root is tested against the database,
 * then against the bad calls, then put in the batch, which TakeBatch hands over as a candidate
 * list. All the numbers must come from one call table, so a gather belongs to that table for its
 * whole life.
 */
#include "commands/database/database_generate_gather.h"

#include <algorithm>

#include "checks/root_lookups.h"
#include "text/strings.h"

namespace zelk {
namespace {

// Grows the table until `number` is a valid index, filling new places with `unknown`. A later
// growth of the same vector invalidates the reference.
template <class T>
T& At(std::vector<T>& by_number, uint32_t number, T unknown) {
  if (by_number.size() <= number) by_number.resize(size_t(number) + 1, unknown);
  return by_number[number];
}

}  // namespace

bool GatheredRootInDatabase(Session& p, CandidateGather& g, uint32_t root) {
  CallTable& calls = p.lists.indexes.Calls();
  const CallDatabase& db = p.reference.database;
  if (db.version != g.database_version) {
    // Entries added take one version each; anything else, all afresh.
    if (db.version - g.database_version != db.entries.size() - g.database_size) {
      // Version 5 to 8 with size 10 to 13 is three additions and skips this; version 5 to 9 with
      // the same sizes comes here.
      g.held.clear();
      g.database_size = 0;
    }
    for (size_t i = g.database_size; i < db.entries.size(); ++i) {
      const std::string& call = db.entries[i].call;
      if (call != kRemovedCall) At(g.held, calls.Number(call), uint8_t(0)) = 1;  // as indexed
    }
    g.database_version = db.version;
    g.database_size = db.entries.size();
  }
  uint32_t& asked_as = At(g.asked_as, root, CandidateGather::kNoNumber);
  if (asked_as == CandidateGather::kNoNumber) asked_as = calls.Number(UpperCase(calls.Text(root)));
  return asked_as < g.held.size() && g.held[asked_as] == 1;
}

bool GatheredRootIsBad(Session& p, CandidateGather& g, uint32_t root) {
  int8_t& bad = At(g.bad, root, int8_t(-1));
  if (bad < 0) bad = IsBadRoot(p, p.lists.indexes.Calls().Text(root)) ? 1 : 0;
  return bad == 1;
}

bool AddRootToBatch(CallTable& calls, CandidateGather& g, uint32_t root) {
  uint32_t& stored = At(g.stored, root, CandidateGather::kNoNumber);
  if (stored == CandidateGather::kNoNumber) {
    std::string_view text = calls.Text(root);
    stored = calls.Number(text.substr(0, CandidateEntry::kCallLength));
  }
  uint64_t& in_batch = At(g.in_batch, stored, uint64_t(0));
  // Marks start at 1, so the fill value 0 means no batch, and TakeBatch outdates every mark by
  // raising the count.
  if (in_batch == g.batches_taken + 1) return false;
  in_batch = g.batches_taken + 1;
  g.batch.push_back(stored);
  return true;
}

void TakeBatch(const CallTable& calls, CandidateGather& g, CandidateList& list) {
  std::sort(g.batch.begin(), g.batch.end(),
            [&](uint32_t a, uint32_t b) { return calls.Text(a) < calls.Text(b); });
  list.entries.clear();
  for (uint32_t number : g.batch) {
    CandidateEntry entry;
    entry.call = calls.Text(number);
    list.entries.push_back(std::move(entry));
  }
  g.batch.clear();
  ++g.batches_taken;
}

}  // namespace zelk
