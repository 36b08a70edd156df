/*
 * Answers the checks' questions about busted and unstable calls from the lists and the database in
 * p.reference, and adds to those lists during a run. Most lookups first reduce a call to its root;
 * the search for a QSO's correct call instead takes the logged call as it stands and uses the root
 * only to reach the database. An addition passes all its tests before anything changes.
 */
#include "checks/bad_calls.h"

#include "checks/program.h"
#include "platform/exit.h"
#include "platform/text_file.h"
#include "platform/working_files.h"
#include "text/callsign.h"

namespace zelk {
namespace {

// The problem file's line is a courtesy: a file that cannot be written is
// passed over.
void NoteInProblemFile(Program& p, std::string_view line) {
  // Opening, writing and closing are all inside the try, so an IoFailure from any of them is
  // dropped here. Other exceptions still reach the caller.
  try {
    OpenTextAppend(p.fs, kProblemFile).Line(line).Close();
  } catch (const IoFailure&) {
  }
}

}  // namespace

bool IsBadCall(const Program& p, std::string_view call) {
  return !PairsWithBadCall(p.reference.bad_calls, RootCall(call)).empty();
}

std::optional<std::string> FindBustedCall(const Program& p,
                                          const QSORecord& qso) {
  for (uint32_t pair : PairsWithBadCall(p.reference.bad_calls, qso.call.view())) {
    const std::string& good_call = p.reference.bad_calls.pairs[pair].good_call;
    // A call can have several entries, and one that agrees in zone or society is enough. For the
    // pair K1ABX and K1ABC/P the entries of K1ABC are searched, but the call returned is K1ABC/P,
    // as the pair has it.
    for (uint32_t i : DatabaseEntriesWithCall(p.reference.database, RootCall(good_call))) {
      const DatabaseEntry& entry = p.reference.database.entries[i];
      if (entry.zone == qso.received_zone ||
          entry.exchange == qso.received_society.view()) {
        return good_call;
      }
    }
  }
  return std::nullopt;
}

bool AddBadCallAutomatically(Program& p, std::string_view bad_call,
                             std::string_view good_call) {
  if (BadCallListFull(p.reference.bad_calls)) {
    p.notices.Stop({.message = "Bad call arrays full.", .wait_for_key = true});
    return false;
  }
  if (IsListedBadCall(p.reference.bad_calls, bad_call)) return false;
  // A call whose root is in the database counts as good: K1ABC/P is refused when K1ABC has an
  // entry.
  if (!DatabaseEntriesWithCall(p.reference.database, RootCall(bad_call)).empty()) {
    return false;
  }
  // The pair is listed before the note is written, so a failed write does not lose it.
  AddBadCallPair(p.reference.bad_calls, bad_call, good_call);
  NoteInProblemFile(p, "Bad call automatically added = " +
                           std::string(bad_call) +
                           "  Good call = " + std::string(good_call));
  return true;
}

bool IsUnstableCall(const Program& p, std::string_view call) {
  return HoldsUnstableCall(p.reference.unstable_calls, RootCall(call));
}

void AddUnstableCall(Program& p, std::string_view call) {
  const std::string root = RootCall(call);
  // Only duplicates are tested here; the limit on the list's size is left to AppendUnstableCall.
  if (!HoldsUnstableCall(p.reference.unstable_calls, root)) {
    AppendUnstableCall(p.reference.unstable_calls, root);
  }
}

}  // namespace zelk
