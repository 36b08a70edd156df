// The credit of a QSO that the other station logged with the own call
// busted: where the cross check finds the QSO not in the other log, a call
// near its time that is plainly the own call mis-copied makes it stand, so
// that the station that copied right is not penalised for the other's bust.
// Nothing goes on the bad-call list for it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "logs/qso_record.h"

namespace zelk {

struct Program;

// The optimal-string-alignment distance: the fewest characters changed,
// added or dropped, or pairs of neighbours swapped, each one edit, that make
// `a` into `b` (no character edited twice). "?" is an ordinary character.
int OptimalStringAlignmentDistance(std::string_view a, std::string_view b);

// True when `call`, as the other station logged it, shows `own_root`
// busted: a pair of the bad-call list as it stands has `call` as its bad
// call and exactly `own_root` as its good call; or the root of `call` is not
// in the call database and is at most two edits from `own_root`.
bool ShowsOwnCallBusted(const Program& p, std::string_view call, std::string_view own_root);

// For a QSO that the search found not in `other`: the first entry of `other`
// in list order, of the QSO's band and mode and at most 10 minutes from it,
// that shows the own call busted; -1 when there is none. The calls of the
// entries looked at before it go to `passed_over` when given.
int PartnerBustEntry(const Program& p, std::span<const QSORecord> other, const QSORecord& qso,
                     std::string_view own_root,
                     std::vector<ShortText<12>>* passed_over = nullptr);

}  // namespace zelk
