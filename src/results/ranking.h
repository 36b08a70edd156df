// The ranks of the published results, by final score: overall, within the
// category and within the continent. Equal scores share a rank and the next
// rank counts them all (1, 2, 2, 4); check logs are listed but not ranked.
#pragma once

#include <vector>

#include "results/station_row.h"

namespace zelk {

// Sets every row's ranks and puts the rows in the order of the results:
// by category (the table's order), then by final score, highest first,
// then by call.
void RankStations(std::vector<StationRow>& rows);

}  // namespace zelk
