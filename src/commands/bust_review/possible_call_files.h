// What the contest's files tell of one possible call: its binary log and,
// when it has none, whether its reverse log exists.
//
// AutoMode classifies the possible calls of every unique of every report,
// the same few thousand calls again and again, and waits for no key in
// between: it converts nothing and writes no log, so what it found of a
// call's files still holds for its next unique. It keeps those looks in a
// PossibleCallLooks until the operator could act (the key wait of a full
// bad-call list). A binary log found older than its Cabrillo log is looked
// at again each time, so that its message comes each time too. The review
// screen, where the operator waits at keys, looks afresh.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "commands/shell/session.h"
#include "logs/binary_log.h"

namespace zelk {

struct PossibleCallFiles {
  bool binary_log = false;               // BWR\CALL.BWR exists, current or not
  std::shared_ptr<const BinaryLog> log;  // it, when current
  bool reverse_log = false;              // without a binary log: BRC\CALL.BRC exists
};

// The looks that still hold, by call (upper-cased, as file names match).
struct PossibleCallLooks {
  std::unordered_map<std::string, PossibleCallFiles> calls;
};

// The call's files, with the freshness test's messages and stops; taken
// from `looks` when it holds them, kept there when current or missing.
// Null `looks`: looked at afresh.
PossibleCallFiles LookAtPossibleCall(Session& p, std::string_view call,
                                     PossibleCallLooks* looks);

// After a key wait the operator may have changed any file.
void ForgetPossibleCallLooks(PossibleCallLooks& looks);

}  // namespace zelk
