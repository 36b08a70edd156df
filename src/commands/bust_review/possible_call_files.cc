/*
 * Tells which files exist for a possible call, by a fresh look or from one the caller kept
 * earlier.
 */
#include "commands/bust_review/possible_call_files.h"

#include "logs/qso_list_loaders.h"
#include "text/callsign.h"
#include "text/strings.h"

namespace zelk {
namespace {

PossibleCallFiles LookAfresh(Session& p, std::string_view call) {
  PossibleCallFiles files;
  bool missing = false;
  files.log = CurrentTargetLog(p, call, &missing);
  files.binary_log = !missing;
  // Asked only without a binary log, so reverse_log stays false beside one, even an out-of-date
  // one whose log is null.
  if (missing) files.reverse_log = p.fs.Exists(ReverseLogName(call));
  return files;
}

}  // namespace

PossibleCallFiles LookAtPossibleCall(Session& p, std::string_view call,
                                     PossibleCallLooks* looks) {
  if (!looks) return LookAfresh(p, call);
  std::string key = UpperCase(CutCall(call));
  if (const auto it = looks->calls.find(key); it != looks->calls.end()) return it->second;
  PossibleCallFiles files = LookAfresh(p, call);
  // Out of date: its message belongs to every look.
  if (files.binary_log && !files.log) return files;
  // `files` has been moved from by now, so the answer is copied out of the map's entry.
  return looks->calls.emplace(std::move(key), std::move(files)).first->second;
}

void ForgetPossibleCallLooks(PossibleCallLooks& looks) { looks.calls.clear(); }

}  // namespace zelk
