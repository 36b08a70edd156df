/*
 * Answers questions about root calls from vectors indexed by call number, and does the lookup by
 * text only when no usable answer is stored. AddRootToBatch collects calls under their cut text,
 * and TakeBatch hands them over sorted and opens the next batch.
 */
#include "commands/database_generate_gather.h"

#include <algorithm>

#include "checks/root_lookups.h"

namespace zelk {
namespace {

// Grows the vector on demand; the reference holds only until the same vector grows again.
template <class T>
T& At(std::vector<T>& by_number, uint32_t number, T unknown) {
  if (by_number.size() <= number) by_number.resize(size_t(number) + 1, unknown);
  return by_number[number];
}

}  // namespace

bool GatheredRootInDatabase(Program& p, CandidateGather& g, uint32_t root) {
  const CallDatabase& db = p.database;
  // Version 7 to 9 with size 100 to 102 is two additions, so the answers stay; with size 101 the
  // differences are 2 and 1, and they are dropped.
  if (db.version - g.database_version != db.entries.size() - g.database_size)
    g.database.clear();  // not only additions: ask everything again
  g.database_version = db.version;
  g.database_size = db.entries.size();
  uint64_t& known = At(g.database, root, CandidateGather::kUnknown);
  if (known == CandidateGather::kHeld) return true;
  // A "no" is stored as the version it was given at, so it expires by itself once the version
  // moves on.
  if (known == db.version) return false;
  const bool held = DatabaseLookupOfRoot(p, p.lists.indexes.Calls().Text(root)).has_value();
  known = held ? CandidateGather::kHeld : db.version;
  return held;
}

bool GatheredRootIsBad(Program& p, CandidateGather& g, uint32_t root) {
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
  // The mark is one more than the batches taken, so 0 means in no batch, and raising the count in
  // TakeBatch outdates all marks without clearing them.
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
