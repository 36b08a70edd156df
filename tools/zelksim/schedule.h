// When and where a station is on the air: one band and mode per half hour,
// with a night's sleep by its continent, and the band choice following the
// station's local time.
#pragma once

#include "rng.h"
#include "stations.h"

namespace zelksim {

// A band (0 = 160 m ... 5 = 10 m) fit for the station's local time in slot.
int PickBand(const Station& station, int slot, Rng& rng);

// Fills station.band_mode from its role, modes and continent.
void MakeSchedule(Station& station, Rng& rng);

}  // namespace zelksim
