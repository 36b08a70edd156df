// What a log's verdicts depend on of the bad-call list, noted when the log
// is checked: a pair learned later (by the cross check of a later log, or
// of this log after its callsign check) changes them only when the log holds
// the pair's bad call as logged, or when the pair would now credit one of
// its QSOs not in log (or credit it at an earlier entry of the other log).
// A batch checks again only the logs such pairs can change, so that it ends
// with the files that checking every log again would write.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "logs/binary_log.h"
#include "logs/qso_record.h"
#include "reference/bad_call_list.h"

namespace zelk {

struct BadCallDependence {
  size_t pairs_at_start = 0;  // the list's size when the log's checks began
  std::string own_root;
  std::shared_ptr<const BinaryLog> log;  // the log checked, its calls as logged
  // Calls of the other logs that the partner-bust credit passed over for a
  // QSO of the log; listed as busts of `own_root`, they would credit it.
  std::vector<ShortText<12>> passed_over;
};

// True when a pair added to `list` since the log was checked could change
// its verdicts.
bool PairsSinceCouldChange(const BadCallList& list, const BadCallDependence& dependence);

}  // namespace zelk
