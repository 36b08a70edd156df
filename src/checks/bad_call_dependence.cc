/*
 * Decides whether bad-call pairs added after a log was checked call for another check of it. A
 * pair's index in the list serves as its age: indexes from pairs_at_start on are new. Calls passed
 * over count only with the log's own root as good call, calls in the log with any good call.
 */
#include "checks/bad_call_dependence.h"

#include "text/callsign.h"

namespace zelk {
namespace {

// A pair added since, of bad call `call` (and good call `good_call`, unless
// empty).
bool AddedSince(const BadCallList& list, size_t since, std::string_view call,
                std::string_view good_call) {
  const std::vector<uint32_t>& pairs = PairsWithBadCall(list, CutCall(call));
  // Goes from the newest pair back and stops at the first old one, which relies on the indexes
  // being in ascending order. With since = 1 and indexes 0 and 3, pair 3 is tested and pair 0 ends
  // the loop.
  for (auto pair = pairs.rbegin(); pair != pairs.rend() && *pair >= since; ++pair)
    if (good_call.empty() || list.pairs[*pair].good_call == good_call) return true;
  return false;
}

}  // namespace

bool PairsSinceCouldChange(const BadCallList& list, const BadCallDependence& dependence) {
  const size_t since = dependence.pairs_at_start;
  if (list.pairs.size() <= since) return false;
  for (const ShortText<12>& call : dependence.passed_over)
    if (AddedSince(list, since, call.view(), dependence.own_root)) return true;
  for (const QSORecord& qso : dependence.log->records)
    if (AddedSince(list, since, qso.call.view(), {})) return true;
  return false;
}

}  // namespace zelk
