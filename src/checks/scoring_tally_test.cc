#include "checks/scoring_tally.h"

#include <gtest/gtest.h>

#include <string>

#include "logs/log_limit.h"

namespace zelk {
namespace {

QSORecord On20(int8_t zone, std::string_view society = "") {
  QSORecord q;
  q.band = BandType::Band20;
  q.mode = ModeType::CW;
  q.received_zone = zone;
  q.received_society = society;
  return q;
}

// Every zone the conversion can give (-1 and 0 to 99) fits on one band; a
// zone beyond those, only in a binary log that no conversion wrote, and a
// 76th society are limits the log meets.
TEST(AddMultiplierTest, ABandHoldsEveryConvertedZoneAnd75Societies) {
  ScoreTally tally;
  for (int zone = -1; zone <= 99; ++zone) AddMultiplier(tally, On20(int8_t(zone)));
  AddMultiplier(tally, On20(99));  // worked before: no new multiplier
  EXPECT_EQ(tally.bands[size_t(BandType::Band20)].zone_mults.size(), 101u);
  try {
    AddMultiplier(tally, On20(100));
    ADD_FAILURE() << "no limit met";
  } catch (const LogLimitMet& limit) {
    EXPECT_EQ(limit.message, "Ran out of room for ITUZoneMults");
  }
  for (int i = 0; i < 75; ++i)
    AddMultiplier(tally, On20(-1, "S" + std::to_string(i)));
  EXPECT_EQ(tally.bands[size_t(BandType::Band20)].society_mults.size(), 75u);
  try {
    AddMultiplier(tally, On20(-1, "S75"));
    ADD_FAILURE() << "no limit met";
  } catch (const LogLimitMet& limit) {
    EXPECT_EQ(limit.message, "Ran out of room for SocietyMults");
  }
  AddMultiplier(tally, On20(-1, "S0"));  // worked before: no room needed
}

}  // namespace
}  // namespace zelk
