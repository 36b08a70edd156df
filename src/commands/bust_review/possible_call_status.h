// The possible calls of a unique, judged by what the contest's files tell of
// each: the call's own binary log (did it work the checked station near the
// unique's time?) or its reverse log (was it active on the band and mode
// then?).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/bust_review/possible_call_files.h"
#include "commands/shell/session.h"
#include "report/report_lines.h"

namespace zelk {

// Ordered: a higher status is a likelier good call.
enum class PossibleStatus : uint8_t {
  NotClassified = 0,
  NoLogNoReverseLog = 1,
  ReverseLogQuiet = 2,   // only a reverse log; no QSO near the unique's time
  ReverseLogActive = 3,  // only a reverse log; a QSO on the band and mode near it
  HaveLog = 4,           // its binary log, without a QSO with the checked station
  HaveLogWithQSO = 5,    // its binary log, with such a QSO
  Chosen = 6,            // the good call, by the operator or AutoMode
};

struct PossibleCall {
  std::string call;
  PossibleStatus status = PossibleStatus::NotClassified;
};

std::vector<PossibleCall> Unclassified(const std::vector<std::string>& calls);

// True when the reverse log brc\CALL.brc exists and shows a QSO on the band
// and mode within 10 minutes of `minute`: every entry of a list of fewer
// than 20, otherwise the entries of the jump search's range (window 10)
// from its first entry up to, not including, its second. Leaves the reverse
// log in the TargetList (an empty list when there is none).
bool ActiveInReverseLog(Session& p, std::string_view call, BandType band, ModeType mode,
                        int minute);

// Loads the call's binary log into the TargetList; when it is not current
// the TargetList is left empty, so that nothing of another log is taken for
// it.
void LoadPossibleCallLog(Session& p, std::string_view call);

// The same for its reverse log; empty when there is none.
void LoadPossibleCallReverseLog(Session& p, std::string_view call);

// Sets every status from the files of the contest (a binary log first, then
// a reverse log) and sorts the list by status, highest first, equal statuses
// keeping their order. `report_call` is the checked station. The files are
// looked at afresh, or through `looks` when given.
void ClassifyPossibleCalls(Session& p, std::string_view report_call,
                           std::vector<PossibleCall>& calls, const UniqueLine& unique,
                           PossibleCallLooks* looks = nullptr);

// AutoMode: the only call whose log shows the QSO, or else, when no log
// shows it, the only call active in its reverse log, becomes Chosen.
void ChooseObviousCall(std::vector<PossibleCall>& calls);

}  // namespace zelk
