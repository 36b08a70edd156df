/*
 * Turns the simulator's fault record into Fault values in file order, splitting each kept line at
 * blanks.
 */
#include "sim_faults.h"

#include <sstream>

namespace zelk {

std::vector<Fault> ReadFaults(const std::string& text) {
  std::vector<Fault> faults;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Fault fault;
    // A line that ends early leaves the remaining fields at their defaults.
    fields >> fault.kind >> fault.station >> fault.call >> fault.minute >> fault.band >>
        fault.true_call >> fault.note;
    faults.push_back(fault);
  }
  return faults;
}

}  // namespace zelk
