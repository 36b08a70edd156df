// The committee's choices of rule (RULES.DAT, optional, in the working
// directory): one `name = value` a line, names and values in any case,
// blanks around "=" free, "#" starting a comment.
//
//   partner-bust-credit = yes | no   a not-in-log stands where the other log
//                                    shows the own call busted (default yes)
//   recheck = yes | no               A and W check again the logs that the
//                                    bad calls learned later could change
//                                    (default yes)
//   score-mode = CountUniques | DoNotCountUniques
//                                    utility S's start value
#pragma once

#include <string>
#include <vector>

#include "checks/callsign_check.h"
#include "platform/file_system.h"
#include "reference/notices.h"

namespace zelk {

// The rules as RULES.DAT gives them, and the lines of it that gave nothing.
struct Rules {
  bool partner_bust_credit = true;
  bool recheck = true;
  ScoreMode score_mode = ScoreMode::kCountUniques;  // the start value
  // "RULES.DAT line N cannot be used: TEXT", in line order.
  std::vector<std::string> unusable_lines;
};

// "partner-bust-credit = yes, recheck = yes, score-mode = CountUniques".
std::string RulesInForce(const Rules& rules);

// Reads the rules from the file's text. A line with an unknown name or a
// bad value leaves its rule as it was; of two lines naming one rule the
// later holds and the earlier is the one that cannot be used.
Rules ParseRules(std::string_view text);

// Reads RULES.DAT; when it is there, writes "Rules in force: " and the
// values in force. A missing file gives the defaults, silently.
Rules LoadRules(Notices& notices, const FileSystem& fs);

}  // namespace zelk
