/*
 * Decides whether a call in another station's log is the own call mis-copied, and finds the first
 * such entry near a QSO. PartnerBustEntry filters by band, mode and time, then asks
 * ShowsOwnCallBusted, which tries the bad-call list before falling back on the edit distance.
 * Nothing here changes the program's data.
 */
#include "checks/partner_bust.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "checks/program.h"
#include "checks/search_windows.h"
#include "text/callsign.h"

namespace zelk {

int OptimalStringAlignmentDistance(std::string_view a, std::string_view b) {
  const size_t n = a.size(), m = b.size();
  // d[i][j]: the distance of the first i characters of a and the first j of b.
  std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = int(i);
  for (size_t j = 0; j <= m; ++j) d[0][j] = int(j);
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      const int change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // The swap builds on the prefixes before both characters, so neither is edited again. For
      // K1ABC and K1BAC, d[4][4] becomes d[2][2] + 1 = 1 instead of 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}

bool ShowsOwnCallBusted(const Program& p, std::string_view call, std::string_view own_root) {
  const BadCallList& bad_calls = p.reference.bad_calls;
  for (uint32_t pair : PairsWithBadCall(bad_calls, CutCall(call)))
    if (bad_calls.pairs[pair].good_call == own_root) return true;
  // A call found in the database may be a real station, so closeness alone does not count against
  // it; a listed pair above does.
  return !DatabaseLookup(p.reference.database, call) &&
         OptimalStringAlignmentDistance(RootCall(call), own_root) <= kPartnerBustEdits;
}

int PartnerBustEntry(const Program& p, std::span<const QSORecord> other, const QSORecord& qso,
                     std::string_view own_root, std::vector<ShortText<12>>* passed_over) {
  for (size_t k = 0; k < other.size(); ++k) {
    const QSORecord& entry = other[k];
    if (entry.band != qso.band || entry.mode != qso.mode ||
        std::abs(entry.minute - qso.minute) > kPartnerBustWindow)
      continue;
    if (ShowsOwnCallBusted(p, entry.call.view(), own_root)) return int(k);
    // Appended after the test, so the matching entry is left out; earlier contents of the vector
    // stay.
    if (passed_over) passed_over->push_back(entry.call);
  }
  return -1;
}

}  // namespace zelk
