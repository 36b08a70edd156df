// The mistakes that operators make, and the record of each one that the
// simulator put into a log, so that a checking run can be scored against it.
#pragma once

#include <string>
#include <vector>

#include "rng.h"

namespace zelksim {

struct Fault {
  // bust, nil, exchange, dupe, unique, portable, date, mode; and one clock
  // line for each log, with its clock's offset as the minute and band 0.
  std::string kind;
  std::string station;    // the log's call (its file name)
  std::string call;       // the call as logged (clock: the station's call)
  int minute = 0;         // as logged, from 12:00 UTC of day 0; -2 for a date not in DATEFILE
  int band = 0;           // 160, 80, 40, 20, 15 or 10
  std::string true_call;  // the call of the station really worked
  std::string note;       // the exchange as sent and as logged, and the like
};

// One character changed, dropped or added, or two neighbours swapped; never
// the call itself, and a "/" part stays as it was.
std::string BustCall(const std::string& call, Rng& rng);

// A zone a little off (8 -> 9, 28 -> 82), or for a society its sender's zone
// or another society.
void BustExchange(int& zone, std::string& society, int true_zone, Rng& rng);

// "kind station call minute band true_call note", one fault a line, with a
// comment line that names the columns first.
std::string FaultFileText(const std::vector<Fault>& faults);

}  // namespace zelksim
