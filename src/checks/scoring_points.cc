/*
 * Works out the points of one QSO in three stages: a received society settles it at once, then the
 * two zones are put through the rules in order, and the continents decide when no rule does.
 * Within the rules 0 means undecided, so it never leaves as a result.
 */
#include "checks/scoring_points.h"

#include "reference/country_lookup.h"

namespace zelk {
namespace {

bool Between(int zone, int low, int high) { return zone >= low && zone <= high; }

// The zones rule 5 treats as one group of its own.
bool InRule5Zones(int zone) {
  return Between(zone, 17, 19) || zone == 27 || zone == 28;
}

// 5 when `far` holds, 3 when `near` holds, 0 when the rule does not decide.
int Decide(bool far, bool near) { return far ? 5 : (near ? 3 : 0); }

// Rules 2 to 8; 0 when none of them decides.
int PointsByZones(int z, int r) {
  // Equal zones come first, so 11 with 11 gives 1 although zone 11 is in no rule below.
  if (r == z) return 1;
  int points = 0;
  if (z <= 10) {
    // Received zone 11 fits neither test and gives 0.
    points = Decide(r >= 12, r <= 10);
  } else if (Between(z, 12, 16)) {
    points = Decide(r <= 10 || r >= 17, Between(r, 12, 16));
  } else if (InRule5Zones(z)) {
    // For own zone 18, received 22 gives 5, 27 gives 3, and 20 gives 0.
    points = Decide(r <= 16 || r >= 39 || Between(r, 21, 26) || Between(r, 31, 35),
                    InRule5Zones(r));
  }
  if (points) return points;
  if (InZoneGroupA(z)) points = Decide(NotInZoneGroupA(r), InZoneGroupA(r));
  if (points) return points;
  if (InZoneGroupB(z)) points = Decide(NotInZoneGroupB(r), InZoneGroupB(r));
  if (points) return points;
  if (InZoneGroupC(z)) points = Decide(NotInZoneGroupC(r), InZoneGroupC(r));
  return points;
}

}  // namespace

bool InZoneGroupA(int zone) {
  return Between(zone, 21, 26) || Between(zone, 31, 35) || Between(zone, 40, 45) ||
         zone == 49;
}

bool NotInZoneGroupA(int zone) {
  // There is no lower bound, so a missing zone (-1) counts as outside the group.
  return zone < 20 || zone == 27 || zone == 28 || Between(zone, 36, 38) ||
         Between(zone, 46, 48) || Between(zone, 51, 53) || Between(zone, 55, 74);
}

bool InZoneGroupB(int zone) {
  return zone == 51 || zone == 55 || zone == 56 || Between(zone, 60, 65);
}

bool NotInZoneGroupB(int zone) {
  return zone < 50 || zone == 52 || zone == 53 || zone == 57 || zone == 66 ||
         zone == 68 || zone == 75;
}

bool InZoneGroupC(int zone) {
  return zone == 38 || Between(zone, 46, 48) || zone == 52 || zone == 53 ||
         zone == 57 || zone == 66 || zone == 68;
}

bool NotInZoneGroupC(int zone) {
  return zone <= 35 || Between(zone, 39, 45) || Between(zone, 49, 51) ||
         Between(zone, 54, 56) || Between(zone, 58, 65) || zone == 75;
}

void ComputeQSOPoints(const CountryTable& countries, QSORecord& q,
                      ContinentType own_continent, int8_t own_zone,
                      std::optional<ContinentType> continent) {
  if (!q.received_society.empty()) {
    q.qso_points = 1;
    return;
  }
  int points = PointsByZones(own_zone, q.received_zone);
  // The country lookup is made only when needed. From zone 8 in North America to zone 11, a
  // Canadian call gives 3 and a German one 5.
  if (points == 0)
    points = (continent ? *continent : GetContinent(countries, q.call)) == own_continent ? 3 : 5;
  q.qso_points = uint8_t(points);
}

}  // namespace zelk
