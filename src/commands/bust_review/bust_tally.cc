/*
 * Keeps the counts of calls judged wrong and lays them out as a text table. Entries live in a
 * vector in the order first met, and a map from call to position finds them again, so the two must
 * change together. Estimates are looked up through that map and fill in the percentages, which
 * have to be there before a sort by percentage or a table with estimates makes sense.
 */
#include "commands/bust_review/bust_tally.h"

#include <algorithm>

#include "text/callsign.h"
#include "text/number_format.h"
#include "text/strings.h"

namespace zelk {
namespace {

constexpr int kCallField = 8;
constexpr int kListedFromQSOs = 5;
constexpr int kListedFromPercent = 10;

// The count at index 2 has no column of its own but is part of the total.
std::string Counts(const BustTallyEntry& e) {
  return FormatInt(e.counts[kBustedCall], 8) + FormatInt(e.counts[kBadExchange], 11) +
         FormatInt(e.counts[kNotInLog], 9) + FormatInt(e.Total(), 7);
}

}  // namespace

bool AddBustTally(BustTally& tally, std::string_view call, int category) {
  // Cut before the lookup, so Q1ABCDEFGHIJKL and Q1ABCDEFGHIJ land in the same entry. The category
  // is used as an index and must lie between 0 and 3.
  const std::string key(CutCall(call));
  auto found = tally.by_call.find(key);
  if (found != tally.by_call.end()) {
    int16_t& count = tally.entries[found->second].counts[size_t(category)];
    count = int16_t(count + 1);
    return true;
  }
  if (tally.entries.size() >= BustTally::kCapacity) return false;
  BustTallyEntry entry;
  entry.call = key;
  entry.counts[size_t(category)] = 1;
  // The size before the push is the position the new entry will take, so the index is written
  // first.
  tally.by_call.emplace(key, uint32_t(tally.entries.size()));
  tally.entries.push_back(std::move(entry));
  return true;
}

void ApplyEstimates(BustTally& tally, const std::vector<std::string>& lines) {
  // A copy of the line, because the two Remove calls take their words off its front.
  for (std::string line : lines) {
    const std::string call(CutCall(RemoveFirstWord(line)));
    const int32_t estimate = RemoveFirstInteger(line);
    auto found = tally.by_call.find(call);
    if (found == tally.by_call.end()) continue;
    BustTallyEntry& e = tally.entries[found->second];
    // The first branch also keeps zero out of the division. With 2 mentions of an estimated 16
    // QSOs the result is 12.5, stored as 13.
    e.estimated_percent =
        estimate < 1 ? 100 : int32_t(RoundHalfAway(e.Total() * 100.0 / estimate));
    e.estimated_qsos = int16_t(estimate);
  }
}

void SortBustTally(BustTally& tally, bool by_percent) {
  std::stable_sort(tally.entries.begin(), tally.entries.end(),
                   [by_percent](const BustTallyEntry& a, const BustTallyEntry& b) {
                     return by_percent ? a.estimated_percent > b.estimated_percent
                                       : a.Total() > b.Total();
                   });
  // Sorting has moved the entries, so the old positions are void; without the rebuild a later
  // count or estimate would go to the wrong call.
  tally.by_call.clear();
  for (size_t i = 0; i < tally.entries.size(); ++i)
    tally.by_call.emplace(tally.entries[i].call, uint32_t(i));
}

std::vector<std::string> BustTallyTable(const BustTally& tally, int reports,
                                        bool with_estimates) {
  std::vector<std::string> lines = {"Number of report files looked at = " + std::to_string(reports),
                                    ""};
  if (!with_estimates) {
    lines.push_back("Call      BustCall     BustEx    NIL   Total");
    lines.push_back("----      --------     ------    ---   -----");
    for (const BustTallyEntry& e : tally.entries)
      lines.push_back(PadRight(e.call, kCallField) + Counts(e));
    return lines;
  }
  lines.push_back("Call    Est%    BustCall   BustEx    NIL   Total   Est QSOs");
  lines.push_back("----    ----    --------   ------    ---   -----   --------");
  for (const BustTallyEntry& e : tally.entries) {
    // A call with no estimate still has 0 estimated QSOs and is dropped here too.
    if (e.estimated_qsos < kListedFromQSOs || e.estimated_percent < kListedFromPercent) continue;
    lines.push_back(PadRight(e.call, kCallField) + FormatInt(e.estimated_percent, 4) + Counts(e) +
                    FormatInt(e.estimated_qsos, 8));
  }
  return lines;
}

}  // namespace zelk
