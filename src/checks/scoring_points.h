// QSO points: 1, 3 or 5 from the zones of the two stations, with the
// continents deciding where the zones do not.
#pragma once

#include <optional>
#include <cstdint>

#include "logs/qso_record.h"
#include "reference/country_table.h"

namespace zelk {

// The ITU zone groups of the points rules. A zone that is in neither a group
// nor its "not" set leaves the decision to the next rule.
bool InZoneGroupA(int zone);
bool NotInZoneGroupA(int zone);
bool InZoneGroupB(int zone);
bool NotInZoneGroupB(int zone);
bool InZoneGroupC(int zone);
bool NotInZoneGroupC(int zone);

// Sets q.qso_points from the station's own continent and zone and the
// exchange received in q. Zones compare as signed numbers, so a missing zone
// (-1) counts as below 10. `continent` is GetContinent of q's call when it
// is known already.
void ComputeQSOPoints(const CountryTable& countries, QSORecord& q,
                      ContinentType own_continent, int8_t own_zone,
                      std::optional<ContinentType> continent = std::nullopt);

}  // namespace zelk
