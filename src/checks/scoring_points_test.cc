/*
 * Tests the points rule and the zone groups it rests on. The points test runs a table of cases
 * through ComputeQSOPoints with three countries loaded, so a call stands just for its continent:
 * DL for Europe, JA for Asia, VE for North America. The group test asks the predicates directly,
 * for zones that must stay undecided and for overlap between a group and its complement.
 */
#include "checks/scoring_points.h"

#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "reference/country_file.h"
#include "reference/recorded_notices_test_fixture.h"

namespace zelk {
namespace {

using C = ContinentType;

CountryTable SmallTable() {
  // Takes the loading message of ReadCountryFile, which the tests here do not look at.
  RecordedNotices vc;
  CountryTable table;
  ReadCountryFile(vc,
                  SplitLines("Germany: 14: 28: EU: 0: 0: -1.0: DL:\n    DL;\n"
                             "Japan: 25: 45: AS: 0: 0: -9.0: JA:\n    JA;\n"
                             "Canada: 05: 09: NA: 0: 0: 5.0: VE:\n    VE;\n"),
                  "CTY.DAT", table);
  return table;
}

TEST(ComputeQSOPointsTest, ZonesFirstThenContinents) {
  // Many calls are chosen so that the continents alone would give the other answer. Own zone 8 and
  // received 14 give 5 although VE1AA is on the own continent, which is worth 3 when zone 11
  // leaves the choice to the continents; 8 and 5 give 3 although DL1AA is on another continent.
  struct Case {
    int own_zone;
    C own_continent;
    int received_zone;
    const char* society;
    const char* call;  // its continent decides when the zones do not
    int points;
  } cases[] = {
      {8, C::NorthAmerica, 8, "", "DL1AA", 1},
      {8, C::NorthAmerica, 5, "", "DL1AA", 3},
      {8, C::NorthAmerica, 14, "", "VE1AA", 5},
      {8, C::NorthAmerica, 11, "", "VE1AA", 3},   // zone 11: continents
      {8, C::NorthAmerica, 11, "", "DL1AA", 5},
      {8, C::NorthAmerica, -1, "", "DL1AA", 3},   // missing zone is below 10
      {-1, C::Europe, 40, "", "JA1AA", 5},        // so is a missing own zone
      {28, C::Europe, 28, "DARC", "JA1AA", 1},    // a society is always 1
      {5, C::NorthAmerica, -1, "RSGB", "JA1AA", 1},
      {14, C::SouthAmerica, 5, "", "DL1AA", 5},
      {14, C::SouthAmerica, 17, "", "DL1AA", 5},
      {14, C::SouthAmerica, 13, "", "DL1AA", 3},
      {14, C::SouthAmerica, 11, "", "VE1AA", 5},
      {18, C::Asia, 16, "", "JA1AA", 5},
      {18, C::Asia, 22, "", "JA1AA", 5},
      {18, C::Asia, 39, "", "JA1AA", 5},
      {18, C::Asia, 27, "", "DL1AA", 3},
      {28, C::Europe, 20, "", "DL1AA", 3},        // not decided by zone 28's rule
      {28, C::Europe, 20, "", "JA1AA", 5},
      {27, C::Europe, 36, "", "DL1AA", 3},
      {23, C::Asia, 37, "", "JA1AA", 5},          // group A
      {23, C::Asia, 44, "", "DL1AA", 3},
      {23, C::Asia, 20, "", "DL1AA", 5},          // neither: continents
      {49, C::Asia, 75, "", "JA1AA", 3},
      {61, C::Oceania, 10, "", "JA1AA", 5},       // group B
      {61, C::Oceania, 55, "", "JA1AA", 3},
      {61, C::Oceania, 58, "", "JA1AA", 5},
      {47, C::Africa, 30, "", "JA1AA", 5},        // group C
      {47, C::Africa, 52, "", "JA1AA", 3},
      {47, C::Africa, 37, "", "JA1AA", 5},
      {53, C::Africa, 64, "", "JA1AA", 5},
      {38, C::Africa, 39, "", "JA1AA", 5},
      {11, C::NorthAmerica, 11, "", "JA1AA", 1},
      {11, C::NorthAmerica, 12, "", "VE1AA", 3},  // zone 11 is in no group
  };
  const CountryTable table = SmallTable();
  for (const Case& c : cases) {
    QSORecord q;
    q.call.Set(c.call);
    q.received_zone = int8_t(c.received_zone);
    q.received_society.Set(c.society);
    // The last argument is left out, so the continent comes from the call through the table.
    ComputeQSOPoints(table, q, c.own_continent, int8_t(c.own_zone));
    EXPECT_EQ(q.qso_points, c.points)
        << "own " << c.own_zone << " received " << c.received_zone << " " << c.call;
  }
}

TEST(ZoneGroupsTest, EachZoneIsInAGroupOrItsComplementOrNeither) {
  // Zones that leave each group's rule undecided.
  for (int zone : {20, 29, 30, 39, 50, 54, 75}) {
    // Own zone 23 with received zone 20 relies on this: group A does not decide, and DL1AA gets 5
    // by continent.
    EXPECT_FALSE(InZoneGroupA(zone) || NotInZoneGroupA(zone)) << zone;
  }
  for (int zone : {58, 59, 67, 69, 74}) {
    EXPECT_FALSE(InZoneGroupB(zone) || NotInZoneGroupB(zone)) << zone;
  }
  for (int zone : {36, 37, 67, 69, 74}) {
    EXPECT_FALSE(InZoneGroupC(zone) || NotInZoneGroupC(zone)) << zone;
  }
  // A zone in both sets would make the points depend on which predicate is asked first. The range
  // starts at -1, the missing zone.
  for (int zone = -1; zone <= 75; ++zone) {
    EXPECT_FALSE(InZoneGroupA(zone) && NotInZoneGroupA(zone)) << zone;
    EXPECT_FALSE(InZoneGroupB(zone) && NotInZoneGroupB(zone)) << zone;
    EXPECT_FALSE(InZoneGroupC(zone) && NotInZoneGroupC(zone)) << zone;
  }
}

}  // namespace
}  // namespace zelk
