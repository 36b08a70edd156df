// The bust-call review: the commands that turn the uniques of the Log Check
// Reports into bad-call pairs (BADCALLS.DAT), and the utilities that serve
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/shell/session.h"

namespace zelk {

// Main-menu B: one text line per unique of the reports with its possible
// calls; the operator types the good call (one blank: the first possible
// call; nothing: leave the unique alone; EXIT: stop). BADCALLS.DAT is saved
// once at the end when anything but an empty entry was typed.
void BustCallsigns(Session& p);

// Main-menu N: the possible calls classified by the logs and reverse logs
// of the contest, chosen automatically (AutoMode) or on the colour review
// screen. BADCALLS.DAT is saved after every choice on the review screen; in
// AutoMode once, when the command ends (at its end, at Escape, or before the
// key wait of a full bad-call list), and only when a pair was added.
void NewBustCallsigns(Session& p);

// Utility L: the table of the calls that the reports judged wrong most often.
void BustedManyTimesReport(Session& p);

// Utility Q: the reverse logs of every possible call the reports offer.
void GenerateReverseLogsForPossibleCalls(Session& p);

// Command B's line for a unique: the call and two blanks, padded on the left
// to 12 characters, then one blank and each possible call; at most 80
// characters.
std::string BustDisplayLine(std::string_view unique_call,
                            const std::vector<std::string>& possible_calls);

}  // namespace zelk
