/*
 * Pins the ordinals, the names and the contest-band test, looping over each value by number so
 * that a reordered enumeration or table shows up.
 */
#include "text/bands.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

TEST(BandsTest, BandNamesInOrdinalOrder) {
  const char* expected[kBandCount] = {
      "160", " 80", " 40", " 20", " 15", " 10", " 30", " 17",
      " 12", "  6", "  2", "222", "432", "902", "1GH", "2GH",
      "3GH", "5GH", "10G", "24G", "LGT", "All", "NON"};
  for (int i = 0; i < kBandCount; ++i) {
    EXPECT_EQ(BandName(static_cast<BandType>(i)), expected[i]) << i;
  }
  // Band30 follows Band10, so ordinals are not in order of frequency.
  EXPECT_EQ(static_cast<int>(BandType::Band30), 6);
  EXPECT_EQ(static_cast<int>(BandType::NoBand), 22);
  // The ordinals are stored in binary logs, so the width matters as well as the order.
  EXPECT_EQ(sizeof(BandType), 1u);
}

TEST(BandsTest, ModeNames) {
  const char* expected[kModeCount] = {"CW ", "SSB", "BTH", "NON", "FM ", "DIG"};
  for (int i = 0; i < kModeCount; ++i) {
    EXPECT_EQ(ModeName(static_cast<ModeType>(i)), expected[i]) << i;
  }
  EXPECT_EQ(static_cast<int>(ModeType::Digital), 5);
}

TEST(BandsTest, ContestBandsAreTheFirstSix) {
  for (int i = 0; i < kBandCount; ++i) {
    // Ordinals 0 to 5 are Band160 to Band10.
    EXPECT_EQ(IsContestBand(static_cast<BandType>(i)), i < 6) << i;
  }
}

}  // namespace
}  // namespace zelk
