/*
 * Gives a station a band and mode for each half hour of the contest, or marks the slot as off the
 * air or open to any band. MakeSchedule first settles the hours on the air, then walks the slots,
 * holding the band until a chance redraws it through PickBand and PickMode.
 */
#include "schedule.h"

namespace zelksim {
namespace {

// Hours east of UTC, roughly, and the local hour in the middle of the night.
int UtcOffset(const std::string& continent) {
  if (continent == "NA") return -6;
  if (continent == "SA") return -3;
  if (continent == "AS") return 7;
  if (continent == "OC") return 10;
  return 1;
}

int LocalHour(const Station& station, int slot) {
  // Slot 0 is 12:00 UTC. For NA, slot 30 gives 12 + 15 - 6 = 21.
  return ((12 + slot / 2 + UtcOffset(station.place.continent)) % 24 + 24) % 24;
}

int PickMode(const Station& station, int previous, Rng& rng) {
  if (station.modes == Modes::CW) return 0;
  if (station.modes == Modes::Phone) return 1;
  // A mixed station redraws one time in four and may get the same mode again.
  if (previous >= 0 && !rng.Chance(250)) return previous;
  return rng.Below(2);
}

}  // namespace

int PickBand(const Station& station, int slot, Rng& rng) {
  static constexpr int kDay[6] = {0, 1, 3, 6, 5, 3};
  static constexpr int kNight[6] = {2, 4, 6, 4, 1, 0};
  int hour = LocalHour(station, slot);
  const int* weights = hour >= 7 && hour < 19 ? kDay : kNight;
  // By day a roll of 9 loses 0, 1 and 3 on the way and stops at band 3, as 5 is below 6.
  int roll = rng.Below(18);
  for (int band = 0; band < 6; ++band) {
    if (roll < weights[band]) return band;
    roll -= weights[band];
  }
  return 3;
}

void MakeSchedule(Station& station, Rng& rng) {
  if (station.role != Role::Single && station.role != Role::Official) {
    for (uint8_t& slot : station.band_mode) slot = kAnyBand;
    return;
  }
  // Part-timers are on for a few hours only; the others sleep once.
  int on_from = 0, on_to = kSlots;
  int sleep_from = kSlots, sleep_to = kSlots;
  if (rng.Chance(300)) {
    on_from = rng.Below(kSlots - 6);
    on_to = on_from + rng.Between(6, 16);
  } else {
    int night = 0;
    while (LocalHour(station, night) != 2) ++night;  // two slots per hour: found within 48
    sleep_from = night - rng.Between(4, 10) + rng.Between(-3, 3);
    sleep_to = sleep_from + rng.Between(10, 18);
  }
  int band = -1, mode = -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    // The second test carries a sleep that runs past the end round to the start: 39 to 57 with 48
    // slots also covers slots 0 to 8.
    bool asleep = (slot >= sleep_from && slot < sleep_to) ||
                  (slot + kSlots >= sleep_from && slot + kSlots < sleep_to);
    if (slot < on_from || slot >= on_to || asleep) {
      station.band_mode[slot] = kOffAir;
      continue;
    }
    if (band < 0 || rng.Chance(350)) {
      band = PickBand(station, slot, rng);
      mode = PickMode(station, mode, rng);
    }
    station.band_mode[slot] = band * 2 + mode;
  }
}

}  // namespace zelksim
