// The scoring: QSO points and multipliers of the checked QSOList, written as
// the "MULTIPLIER CALCULATION" section that ends a report or as the score
// block of a receipt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace zelk {

struct Program;

enum class ScoreForm {
  kReport,   // the Log Check Report: claimed and final score, error rate, shares
  kReceipt,  // a receipt: the claimed score before log checking
};

// Scores the QSOList from the statuses the checks left, sets each entry's
// QSOPoints and writes the section into `out`. Nothing happens for an empty
// list or a null `out`. `log_call` names the log: the report's claimed score
// is read from the log's receipt (ReceiptFileName of the log call, which is
// what command Q writes, also when the log's own call is a portable one such
// as EA6ET/M), and the message of a QSO on a non-contest band or mode, a
// fatal stop, names the log. A band with more distinct multipliers than it
// has room for is a limit the log meets (LogLimitMet). In TestMode the
// points of every QSO are listed in TEST.TXT.
void ScoreLog(Program& p, TextBuffer* out, std::string_view log_call, ScoreForm form);

// "receipt\" + call + ".txt".
std::string ReceiptFileName(std::string_view call);

// The claimed score in the lines of a receipt: the last word of the first
// line holding "claimed score before", as a whole number (0 when it is not
// one); nullopt when no line holds it.
std::optional<int32_t> FindClaimedScore(const std::vector<std::string>& lines);

// The claimed score of a receipt: the last word of its first line holding
// "claimed score before"; 0 without the file or the line.
int32_t ReadClaimedScore(const Program& p, std::string_view log_call);

}  // namespace zelk
