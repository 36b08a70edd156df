// One station's log as its operator kept it: the contacts it took part in,
// seen through its clock, with the operator's mistakes put in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contacts.h"
#include "faults.h"
#include "stations.h"

namespace zelksim {

enum class LineKind : uint8_t { Normal, DateOutside, Digital };

struct LogLine {
  int minute = 0;  // as logged
  uint8_t band_mode = 0;
  uint32_t khz = 0;
  std::string call;     // received call as logged
  int zone = 0;         // received exchange as logged: a zone ...
  std::string society;  // ... or, when not empty, a society
  LineKind kind = LineKind::Normal;
};

// What a log should hold besides its plain QSOs.
struct LogExtras {
  bool date_outside = false;  // one QSO dated on a day that DATEFILE lacks
  bool digital = false;       // one RTTY QSO, which the contest does not count
};

// The contacts of every station, by index, as contact numbers.
std::vector<std::vector<uint32_t>> ContactsByStation(const std::vector<Contact>& contacts,
                                                     size_t station_count);

// The log of stations[index], in logged time order. The faults put in are
// appended to `faults`; unique calls are drawn from the pool.
std::vector<LogLine> BuildLog(uint64_t seed, const std::vector<Station>& stations,
                              uint32_t index, const std::vector<Contact>& contacts,
                              const std::vector<uint32_t>& own_contacts, LogExtras extras,
                              const CountryFile& countries, CallPool& pool,
                              std::vector<Fault>& faults);

// 160, 80, 40, 20, 15 or 10.
int BandMeters(int band);

}  // namespace zelksim
