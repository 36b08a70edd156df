// A whole synthetic contest working directory, ready for the checker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zelksim {

struct Options {
  uint64_t seed = 1;
  int logs = 60;
  int mean_qsos = 150;
  std::filesystem::path out;     // the contest directory; new or empty
  std::filesystem::path faults;  // the fault record; empty: out/SIMFAULT.TXT
  bool far_clock = false;        // one log's clock kFarClockMinutes off
};

inline constexpr int kFarClockMinutes = 20;

// Where the real country file and call list may be installed; a missing
// file is replaced by the simulator's own country file and made-up calls.
struct ReferenceFiles {
  std::filesystem::path country_file = "/usr/share/hamradio-files/cty.dat";
  std::filesystem::path call_list = "/usr/share/hamradio-files/MASTER.SCP";
};

struct Outcome {
  int status = 0;       // 0 written, 1 refused, 2 a file could not be written
  std::string message;  // what was written, or why not
};

// Refuses a directory that exists and is not empty, so that a real contest
// is never overwritten. The same options give the same files, byte for byte.
Outcome Simulate(const Options& options, const ReferenceFiles& references);

}  // namespace zelksim
