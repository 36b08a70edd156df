// The cross check: every remaining good QSO of the log under check is looked
// up in the log of the station worked. A QSO missing there becomes
// QSONotInLog, unless the partner-bust credit finds the own call busted
// near its time; a slightly wrong own call found there goes on the bad-call
// list. Writes the "CROSS CHECK RESULTS" section of the report.
#pragma once

#include <functional>
#include <string_view>

#include "checks/cross_check_logs.h"
#include "checks/qso_in_other_log.h"
#include "logs/qso_record.h"
#include "platform/text_file.h"

namespace zelk {

struct Program;

// True when `call` equals, as text, an entry of the ignore-cross-check list.
bool IsIgnoreCrossCheckCall(const Program& p, std::string_view call);

// Cross checks the QSOList, the log of `log_call`, and writes the section
// into `report` unless it is null. The other logs come from the
// parsed-log cache; the TargetList is left as loading each QSO's other log
// in turn leaves it.
void CrossCheck(Program& p, TextBuffer* report, std::string_view log_call);

// The same with what earlier runs of a batch found out about the other logs'
// files (see cross_check_logs.h); the run adds to it.
void CrossCheck(Program& p, TextBuffer* report, std::string_view log_call,
                CrossCheckLogs& logs);

// How one QSO (at `position` of the QSOList) is looked up in the worked
// station's log; when found, the entry that decided goes to `found_at`.
using OtherLogLookup = std::function<CrossCheckResult(
    Program& p, int position, const QSORecord& qso, std::string_view own_root,
    const QSORecord** found_at)>;

// The cross check with the lookup given, e.g. FindQSOInOtherLog, which
// loads the TargetList for every QSO.
void CrossCheckWith(Program& p, TextBuffer* report,
                    std::string_view log_call, const OtherLogLookup& lookup);

}  // namespace zelk
