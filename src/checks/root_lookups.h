// The checks' lookups of a worked call by its root call, with the root call
// worked out once per call text (the call table of the program's log
// indexes) instead of once per QSO.
#pragma once

#include <optional>
#include <string_view>

#include "logs/qso_record.h"

namespace zelk {

struct Program;

// RootCall of `call` (at most 12 characters).
std::string_view RootOfCall(Program& p, std::string_view call);

// DatabaseLookup of a call whose root call is `root`.
std::optional<int> DatabaseLookupOfRoot(const Program& p, std::string_view root);

// The same for the QSO at `position` of the QSOList, from the work made
// ahead for it when there is some.
std::string_view RootOfQSO(Program& p, int position, const QSORecord& qso);
std::optional<int> DatabaseLookupOfQSO(const Program& p, int position, std::string_view root);

// IsBadCall of a call whose root call is `root`.
bool IsBadRoot(const Program& p, std::string_view root);

}  // namespace zelk
