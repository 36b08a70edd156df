// The Cabrillo header of a submitted log as the published results read it:
// the entry's category fields and its claimed score, from the lines before
// the first QSO.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// The category fields, upper-cased, each empty when the header gives none.
// Cabrillo 3 writes one line each (CATEGORY-OPERATOR: SINGLE-OP); the older
// single line (CATEGORY: SINGLE-OP ALL QRP MIXED) gives them by what its
// words are. A line of its own wins over the single line's word.
struct LogHeader {
  std::string operators;    // SINGLE-OP, MULTI-OP, CHECKLOG
  std::string band;         // ALL, 160M ... 10M
  std::string mode;         // CW, SSB, MIXED
  std::string power;        // HIGH, LOW, QRP
  std::string assisted;     // ASSISTED, NON-ASSISTED
  std::string transmitter;  // ONE, TWO, UNLIMITED
  // A word of the single line that names none of these: the entry is then
  // one the category table does not know.
  std::string unknown;
  // CLAIMED-SCORE with its separators (commas, dots, blanks) removed;
  // nothing when the header has none or it is not a number.
  std::optional<long long> claimed_score;
};

// Reads the header lines of a log's text (ended by CR LF, LF or CR).
LogHeader ReadLogHeader(std::string_view log);

}  // namespace zelk
