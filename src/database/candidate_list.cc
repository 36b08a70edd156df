/*
 * Keeps candidate calls in sorted order, tallies the distinct exchanges heard from each, and
 * decides from the tally whether a call is adopted. Adding and finding share one binary search,
 * which relies on insertion alone to keep the order. An insertion shifts the entries after it, so
 * positions found earlier, and decisions pointing into an entry, should not be kept across one.
 */
#include "database/candidate_list.h"

#include <algorithm>

#include "reference/country_lookup.h"
#include "reference/itu_zone.h"
#include "text/callsign.h"
#include "text/number_format.h"

namespace zelk {
namespace {

bool CallBefore(const CandidateEntry& entry, std::string_view call) {
  return std::string_view(entry.call) < call;
}

std::vector<CandidateEntry>::const_iterator LowerBound(const std::vector<CandidateEntry>& entries,
                                                       std::string_view call) {
  return std::lower_bound(entries.begin(), entries.end(), call, CallBefore);
}

}  // namespace

void AddCandidateCall(CandidateList& list, std::string_view call) {
  AddCandidateRoot(list, RootCall(CutCall(call)));
}

// The cut comes before the search, so the text is compared in the form it is stored. The capacity
// is not tested here; that is what Full() is for.
void AddCandidateRoot(CandidateList& list, std::string_view root) {
  std::string stored(root);
  if (stored.size() > CandidateEntry::kCallLength) stored.resize(CandidateEntry::kCallLength);
  auto place = LowerBound(list.entries, stored);
  if (place != list.entries.end() && place->call == stored) return;
  CandidateEntry entry;
  entry.call = std::move(stored);
  list.entries.insert(place, std::move(entry));
}

std::optional<int> FindCandidateCall(const CandidateList& list, std::string_view call) {
  const std::string root = RootCall(CutCall(call));
  auto place = LowerBound(list.entries, root);
  // The search gives a place for an absent call too: K1AB lands on K1ABC when only that is held,
  // so equality must be tested.
  if (place == list.entries.end() || place->call != root) return std::nullopt;
  return int(place - list.entries.begin());
}

std::string_view SampleCountryCall(std::string_view call) {
  if (call.size() > 6 && call.ends_with("/MM")) call.remove_suffix(3);
  return call;
}

void RecordExchangeVariant(CandidateEntry& entry, const QSORecord& record,
                           CountryTable& countries) {
  CountVariant(entry, GetCountry(countries, SampleCountryCall(record.call.view()), true),
               record.received_zone, record.received_society.view());
}

void CountVariant(CandidateEntry& entry, int16_t country, int8_t zone,
                  std::string_view exchange) {
  // Tested before the tally, so a refused sample uses none of the four places.
  if (IsImpossibleZone(zone, !exchange.empty())) return;  // never learned
  for (size_t i = 0; i < entry.variant_count; ++i) {
    ExchangeVariant& v = entry.variants[i];
    if (v.country == country && v.zone == zone && v.exchange == exchange) {
      ++v.hits;
      return;
    }
  }
  // Known variants go on counting when the places are full; only a new one is dropped, and its
  // hits are then missing from the total in DecideCandidate.
  if (entry.variant_count == CandidateEntry::kMaxVariants) return;
  entry.variants[entry.variant_count++] = ExchangeVariant{country, zone, std::string(exchange), 1};
}

CandidateDecision DecideCandidate(const CandidateEntry& entry, int16_t minimum_hits) {
  if (entry.variant_count == 0) return {};
  const ExchangeVariant* best = &entry.variants[0];
  int total = 0;
  for (size_t i = 0; i < entry.variant_count; ++i) {
    const ExchangeVariant& v = entry.variants[i];
    total += v.hits;
    // Strictly greater, so that the earliest variant wins a tie.
    if (v.hits > best->hits) best = &v;
  }
  if (entry.variant_count == 1)
    return best->hits >= minimum_hits ? CandidateDecision{CandidateVerdict::kFound, best}
                                      : CandidateDecision{};
  if (total < minimum_hits) return {};
  // A total of 5 gives 3.75, rounded to 4: hits of 4 and 1 are found, 3 and 2 unstable.
  const int64_t required = RoundHalfAway(0.75 * total);
  return {best->hits >= required ? CandidateVerdict::kFound : CandidateVerdict::kUnstable, best};
}

}  // namespace zelk
