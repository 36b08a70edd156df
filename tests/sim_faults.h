// The simulator's record of the faults it put into a generated contest
// (SIMFAULT.TXT), read back for scoring the program's reports.
#pragma once

#include <string>
#include <vector>

namespace zelk {

// One line of the record: "kind station call minute band true_call note".
struct Fault {
  std::string kind, station, call;
  int minute = 0, band = 0;
  std::string true_call, note;
};

// Comment lines (beginning with "#") and empty lines are passed over.
std::vector<Fault> ReadFaults(const std::string& text);

}  // namespace zelk
