// Utility L's tally of the calls that the reports judged wrong, and its
// table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelk {

// Counts by kind of line: busted call or wrong country, exchange error,
// (never counted), not in log.
enum BustCategory : int { kBustedCall = 0, kBadExchange = 1, kNotInLog = 3 };

struct BustTallyEntry {
  std::string call;                   // at most 12 characters
  std::array<int16_t, 4> counts{};    // by BustCategory
  int16_t estimated_qsos = 0;         // 0 until an estimate is read
  // Mentions as a whole percentage of the estimate. Kept in full, not in 8
  // bits, so that a call mentioned more often than it made QSOs still shows
  // its real figure and sorts first.
  int32_t estimated_percent = 0;
  int Total() const { return counts[0] + counts[1] + counts[2] + counts[3]; }
};

// Entries in the order first met, found through an index on the call.
struct BustTally {
  // Room for a contest of 10,000 logs: the reports of a generated 4,000-log
  // contest name about 8,700 distinct calls.
  static constexpr size_t kCapacity = 108000;
  std::vector<BustTallyEntry> entries;
  std::unordered_map<std::string, uint32_t> by_call;
};

// Counts the call (cut to 12) in the category; false (nothing counted) when
// the call is new and the tally is full.
bool AddBustTally(BustTally& tally, std::string_view call, int category);

// The estimate file's lines: word 1 a call, word 2 its estimated QSO total
// (0 when no number). The first entry of that call gets the estimate and its
// percentage: 100 for an estimate below 1, else total x 100 / estimate,
// rounded half away from zero.
void ApplyEstimates(BustTally& tally, const std::vector<std::string>& lines);

// Highest first by total, or by percentage; equal keys keep their order.
void SortBustTally(BustTally& tally, bool by_percent);

// The results file: the number of reports, a blank line, the header, the
// dashes and one row per entry. With estimates only the entries of at least
// 5 estimated QSOs and 10 % get a row.
std::vector<std::string> BustTallyTable(const BustTally& tally, int reports,
                                        bool with_estimates);

}  // namespace zelk
