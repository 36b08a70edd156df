/*
 * Makes the slips that go into a simulated log and turns the finished fault list into text.
 * BustCall and BustExchange take their choices from the caller's Rng and leave the recording of
 * the fault to the caller. One draw more or fewer here shifts whatever that stream gives
 * afterwards.
 */
#include "faults.h"

#include <cctype>

#include "societies.h"

namespace zelksim {
namespace {

char Like(char c, Rng& rng) {
  if (std::isdigit(static_cast<unsigned char>(c))) return '0' + rng.Below(10);
  return 'A' + rng.Below(26);
}

}  // namespace

std::string BustCall(const std::string& call, Rng& rng) {
  // Bust the home call part, the longest piece between "/".
  size_t from = 0, to = call.size();
  // "K1ABC/P" gives the range 0 to 5 and "DL/K1ABC" gives 3 to 8; on equal lengths the first piece
  // is taken.
  if (size_t slash = call.find('/'); slash != std::string::npos) {
    size_t after = call.find('/', slash + 1);
    std::string first = call.substr(0, slash);
    std::string second = call.substr(slash + 1, after == std::string::npos ? std::string::npos
                                                                          : after - slash - 1);
    if (second.size() > first.size()) {
      from = slash + 1;
      to = from + second.size();
    } else {
      to = slash;
    }
  }
  // A round can leave the call as it was, when Like draws the same character, the piece is too
  // short to drop from or equal neighbours swap, so rounds go on until something differs.
  for (;;) {
    std::string busted = call;
    size_t length = to - from;
    size_t at = from + rng.Below(length);
    switch (rng.Below(4)) {
      case 0: busted[at] = Like(call[at], rng); break;
      case 1:
        if (length > 3) busted.erase(at, 1);
        break;
      case 2: busted.insert(busted.begin() + from + rng.Below(length + 1), 'A' + rng.Below(26)); break;
      default:
        if (at + 1 < to) std::swap(busted[at], busted[at + 1]);
    }
    if (busted != call) return busted;
  }
}

void BustExchange(int& zone, std::string& society, int true_zone, Rng& rng) {
  if (!society.empty()) {
    if (rng.Chance(500)) {
      society.clear();
      zone = true_zone;
    } else {
      auto stations = HeadquartersStations();
      std::string other(stations[rng.Below(stations.size())].society);
      society = other == society ? "IARU" : other;
    }
    return;
  }
  // The digit swap passes over 11, which would stay 11, and 20, which would become 2.
  if (zone >= 10 && zone % 10 != zone / 10 && zone % 10 != 0 && rng.Chance(300)) {
    zone = zone % 10 * 10 + zone / 10;
  } else {
    // Zone 1 can only go up to 2.
    zone = zone <= 1 || rng.Chance(500) ? zone + 1 : zone - 1;
  }
}

std::string FaultFileText(const std::vector<Fault>& faults) {
  std::string text = "# kind station call minute band true_call note\n";
  for (const Fault& fault : faults) {
    text += fault.kind + ' ' + fault.station + ' ' + fault.call + ' ' +
            std::to_string(fault.minute) + ' ' + std::to_string(fault.band) + ' ' +
            fault.true_call;
    if (!fault.note.empty()) text += ' ' + fault.note;
    text += '\n';
  }
  return text;
}

}  // namespace zelksim
