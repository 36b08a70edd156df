// The stations of a simulated contest: who they are, what they send, when
// they are on the air and how busy they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "country_file.h"

namespace zelksim {

enum class Role : uint8_t { Single, Multi, Headquarters, Team, Official };
enum class Modes : uint8_t { CW, Phone, Mixed };

inline constexpr int kSlots = 48;        // half hours from 12:00 UTC
inline constexpr int kBandModes = 12;    // six bands times CW and phone
inline constexpr uint8_t kAnyBand = 255; // a multi station is on every band

struct Station {
  std::string call;      // as signed: K1ABC, K1ABC/P, DL/K1ABC
  std::string society;   // the abbreviation it sends instead of its zone
  Place place;
  Role role = Role::Single;
  Modes modes = Modes::Mixed;
  bool submits = false;
  uint32_t weight = 0;   // how easily others find and work it
  double drive = 0;      // how many QSOs it starts, relative to the others
  int clock_offset = 0;  // minutes by which its logged times are off
  uint8_t band_mode[kSlots] = {};  // band * 2 + mode per slot; kAnyBand; 0xFE off
};

inline constexpr uint8_t kOffAir = 0xFE;

// A pool of plain calls with known places, shuffled by the seed.
struct CallPool {
  std::vector<std::string> calls;
  size_t next = 0;  // the first call not yet given out
};

// Submitting stations first (indexes below `logs`), then the stations that
// worked in the contest without sending a log. Draws calls from the pool.
std::vector<Station> BuildStations(uint64_t seed, int logs, const CountryFile& countries,
                                   CallPool& pool);

// Gives the busiest submitting single operator a clock `minutes` off, in
// place of its own offset, so that nothing else in the contest changes.
void GiveFarClock(std::vector<Station>& stations, int minutes);

// The team station call format: P, T or W, 5, one more character.
bool IsTeamCall(const std::string& call);

}  // namespace zelksim
