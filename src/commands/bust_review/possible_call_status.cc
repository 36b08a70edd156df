/*
 * Ranks the calls a unique may stand for by what their logs show, and picks one when the evidence
 * points to a single call. Unclassified wraps the names, ClassifyPossibleCalls sets each status
 * and sorts the strongest first, and ChooseObviousCall, which needs those statuses, marks at most
 * one as Chosen. Reverse logs are searched in the session's one TargetList, so loading one
 * replaces what was there.
 */
#include "commands/bust_review/possible_call_status.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "checks/search_windows.h"
#include "checks/target_search.h"
#include "checks/who_worked.h"
#include "logs/binary_log.h"
#include "logs/qso_list_loaders.h"

namespace zelk {
namespace {

int CountWith(const std::vector<PossibleCall>& calls, PossibleStatus status) {
  return int(std::count_if(calls.begin(), calls.end(),
                           [&](const PossibleCall& c) { return c.status == status; }));
}

// Marks every call of that status, so the caller must first have counted just one.
void ChooseOnly(std::vector<PossibleCall>& calls, PossibleStatus status) {
  for (PossibleCall& c : calls)
    if (c.status == status) c.status = PossibleStatus::Chosen;
}

}  // namespace

std::vector<PossibleCall> Unclassified(const std::vector<std::string>& calls) {
  std::vector<PossibleCall> list;
  for (const std::string& call : calls) list.push_back({call});
  return list;
}

void LoadPossibleCallLog(Session& p, std::string_view call) {
  // A failed load leaves a count of zero, so that a later search cannot take another call's QSOs
  // for this one's.
  if (!LoadLogIntoTargetArray(p, call)) p.lists.target_list_count = 0;
}

void LoadPossibleCallReverseLog(Session& p, std::string_view call) {
  // A reverse log that no other log fed was never written.
  if (!p.fs.Exists(ReverseLogName(call)) || !LoadBRCLogIntoTargetArray(p, call))
    p.lists.target_list_count = 0;
}

bool ActiveInReverseLog(Session& p, std::string_view call, BandType band, ModeType mode,
                        int minute) {
  LoadPossibleCallReverseLog(p, call);
  const std::span<const QSORecord> list = LoadedTargetList(p);
  if (list.empty()) return false;
  size_t first = 0, end = list.size();
  // A shorter list is scanned whole; a longer one only within the range found for the window
  // around `minute`.
  if (list.size() >= size_t(kReverseLogWholeBelow)) {
    const AddressRange range =
        DetermineAddressRangeInTargetList(p, call, minute, kReverseLogActiveWindow);
    first = size_t(range.first_address);
    end = size_t(range.second_address);
  }
  for (size_t k = first; k < end; ++k) {
    const QSORecord& e = list[k];
    // The minute is tested even inside the range, and a QSO exactly kReverseLogActiveWindow
    // minutes before or after still counts.
    if (e.band == band && e.mode == mode && std::abs(e.minute - minute) <= kReverseLogActiveWindow)
      return true;
  }
  return false;
}

void ClassifyPossibleCalls(Session& p, std::string_view report_call,
                           std::vector<PossibleCall>& calls, const UniqueLine& unique,
                           PossibleCallLooks* looks) {
  // Each call's binary log is searched where the cache keeps it; the
  // TargetList is left as loading the logs one after the other would leave
  // it, filled only before a reverse log is loaded and at the end: copying
  // every log into it would be most of the work.
  std::vector<std::shared_ptr<const BinaryLog>> loads;
  const auto fill_target_list = [&] {
    FillTargetListAsLoaded(p.lists, loads);
    loads.clear();
  };
  for (PossibleCall& x : calls) {
    const PossibleCallFiles files = LookAtPossibleCall(p, x.call, looks);
    const std::shared_ptr<const BinaryLog>& log = files.log;
    if (files.binary_log) {
      if (log) {
        loads.push_back(log);
      } else {  // not current: the list is emptied, as LoadPossibleCallLog does
        fill_target_list();
        p.lists.target_list_count = 0;
      }
      // An out-of-date log has a null `log`, so it is not searched and the call gets HaveLog,
      // whatever QSOs it holds.
      x.status = log && WorkedNearTime(p, log->records, report_call, unique.band, unique.mode,
                                       unique.minute)
                     ? PossibleStatus::HaveLogWithQSO
                     : PossibleStatus::HaveLog;
    } else if (files.reverse_log) {
      fill_target_list();
      x.status = ActiveInReverseLog(p, x.call, unique.band, unique.mode, unique.minute)
                     ? PossibleStatus::ReverseLogActive
                     : PossibleStatus::ReverseLogQuiet;
    } else {
      x.status = PossibleStatus::NoLogNoReverseLog;
    }
  }
  fill_target_list();
  // Calls of equal status keep the order they came in, which the stable sort guarantees.
  std::stable_sort(calls.begin(), calls.end(), [](const PossibleCall& a, const PossibleCall& b) {
    return a.status > b.status;
  });
}

void ChooseObviousCall(std::vector<PossibleCall>& calls) {
  // A QSO found in a log outweighs reverse logs: with two such logs and one active reverse log
  // nothing is chosen, while with none and one active, that one is.
  const int with_qso = CountWith(calls, PossibleStatus::HaveLogWithQSO);
  if (with_qso == 1) {
    ChooseOnly(calls, PossibleStatus::HaveLogWithQSO);
  } else if (with_qso == 0 && CountWith(calls, PossibleStatus::ReverseLogActive) == 1) {
    ChooseOnly(calls, PossibleStatus::ReverseLogActive);
  }
}

}  // namespace zelk
